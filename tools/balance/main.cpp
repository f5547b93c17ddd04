/*
 * Turns the command line into a workload, plays the campaigns and reports on them. Balance
 * collects the plays from all workers, tallies them once, and makes the printed table, the summary
 * and the plot from those tallies; the CSV lists the plays themselves. The exit status is a
 * failure if any play had a fault.
 */
#include "app/options.h"
#include "balance/plot.h"
#include "balance/report.h"
#include "balance/workers.h"
#include "engine/core/files.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

namespace zestova {
namespace {

// An empty name means that the option was not given, and nothing is written.
void Write(const std::string& file, const std::string& text) {
  if (!file.empty() && !ReplaceFile(std::filesystem::absolute(file), text))
    throw std::runtime_error("cannot write " + file);
}

int Balance(int argc, char** argv) {
  // The library may report 0 when it cannot tell, and at least one worker is needed.
  Workload workload{.workers = int(std::max(std::thread::hardware_concurrency(), 1u))};
  std::vector<std::string> known, wanted{"slow", "idle"};
  for (const Trial& trial : kTrials) known.emplace_back(trial.name);
  std::string plotFile, playsFile;

  CLI::App program("Plays Zestova's whole campaign with the test player and reports how hard each level is",
                   "zestova-balance");
  // Has to precede the options, which take over these defaults when they are added.
  program.option_defaults()->always_capture_default();
  program.add_option("--seeds", workload.seeds, "How many campaigns to play")->check(CLI::Range(1, 10000));
  program.add_option("--first-seed", workload.firstSeed, "The first campaign's seed; the others count up from it");
  program.add_option("--jobs", workload.workers, "How many campaigns to play at once")->check(CLI::Range(1, 256));
  program.add_option("--trials", wanted, "The ways of playing, besides first and replay")
      ->delimiter(',')
      ->check(CLI::IsMember(known));
  program.add_option("--plot", plotFile, "Write the difficulty curve as SVG")->type_name("FILE");
  program.add_option("--plays", playsFile, "Write every single play as CSV")->type_name("FILE");
  CLI11_PARSE(program, argc, argv);
  for (int trial = 0; trial < std::ssize(kTrials); ++trial) {
    // Everything up to kReplay is played whatever was asked for, so "--trials idle" still includes
    // first and replay. Walking kTrials keeps the indices in order and free of duplicates.
    if (trial <= kReplay || std::ranges::count(wanted, kTrials[trial].name) > 0) workload.trials.push_back(trial);
  }

  const std::vector<Play> plays = MeasureInParallel(workload);
  const Tallies tallies = TallyUp(plays);
  int faults = 0;
  for (const Play& play : plays) faults += play.faults;
  // Flushes the report before the files are written, so that it is seen even if writing one
  // throws.
  std::cout << LevelTable(tallies) << '\n' << Summary(tallies, faults) << std::endl;
  Write(plotFile, PlotDifficulty(tallies));
  Write(playsFile, PlaysAsCsv(plays));
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace
} // namespace zestova

int main(int argc, char** argv) {
  return zestova::ReportingErrors(zestova::Balance, argc, argv);
}
