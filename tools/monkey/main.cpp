/*
 * Runs the monkey from the command line, one seed after another. Each seed gets a new folder and a
 * starting save. A problem in its report keeps that folder and turns the exit code to failure,
 * without stopping the seeds that follow.
 */
#include "app/options.h"
#include "engine/core/log.h"
#include "monkey/monkey.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace zestova {
namespace {

std::filesystem::path NewFolder() {
  // mkdtemp writes the name it chose over the Xs in this string.
  std::string folder = std::filesystem::temp_directory_path() / "zestova-monkey-XXXXXX";
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make a folder for the save");
  return folder;
}

int LetLoose(int argc, char** argv) {
  CLI::App program("Plays Zestova at random until something goes wrong. The seeds take turns to start from an empty, a "
                   "mid-campaign and a finished save.",
                   "zestova-monkey");
  MonkeyPlan plan;
  int seeds = 3;
  double minutes = 30;
  bool listsTaps = false, verbose = false;
  program.add_option("--seed", plan.seed, "The first seed")->capture_default_str();
  program.add_option("--seeds", seeds, "How many seeds to play")->capture_default_str();
  program.add_option("--minutes", minutes, "Game time for each seed")->capture_default_str();
  program.add_flag("--spoil", plan.spoilsSaves, "Fill the save with bad values before every start");
  program.add_flag("--narrate", plan.narrates, "Print each action");
  program.add_flag("--taps", listsTaps, "List what was tapped, and how often");
  program.add_flag("--verbose", verbose, "Print the game's debug log");
  // Returns from LetLoose at --help or a bad option, before a folder is made.
  CLI11_PARSE(program, argc, argv);
  SetVerboseLog(verbose);
  plan.seconds = minutes * 60;

  int problems = 0;
  // With --seed 7 --seeds 3 this plays 7, 8 and 9; a count of 0 or less plays none and succeeds.
  for (; seeds > 0; --seeds, ++plan.seed) {
    // Taken from the seed and not from the round, so that a seed played alone starts from the same
    // save.
    plan.save = StartingSave(plan.seed % kStartingSaves);
    plan.folder = NewFolder();
    // First, so that a crash can be traced to its seed.
    fmt::print("Seed {} ({}): ", plan.seed, NameOf(plan.save));
    // The line has no newline yet and may wait in the buffer, where a crash would lose it.
    std::fflush(stdout);
    const MonkeyReport report = LetMonkeyPlay(plan);
    fmt::print("{:.0f} s, {} actions, {} starts, {} levels finished\n", report.seconds, report.actions, report.starts,
               report.levelsFinished);
    if (listsTaps) {
      for (const auto& [path, count] : report.taps) fmt::print("{:6} {}\n", count, path);
    }
    if (report.problem.empty()) {
      std::filesystem::remove_all(plan.folder);
    } else {
      ++problems;
      fmt::print("PROBLEM: {}\nThe save and a picture are in {}\n", report.problem, plan.folder.string());
    }
  }
  return problems == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zestova

int main(int argc, char** argv) {
  return zestova::ReportingErrors(zestova::LetLoose, argc, argv);
}
