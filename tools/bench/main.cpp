// Measures the game's speed and memory. docs/performance.md says how.

#include "bench/report.h"
#include "bench/trials.h"
#include "data/screen_names.h"

#include <CLI/CLI.hpp>
#include <iostream>

namespace zestova {
namespace {

// Has two roles. Without --trial it measures everything, for which the report starts this same
// program again with --trial for each figure. With it, one trial runs in this process and prints
// its JSON.
int Bench(int argc, char** argv) {
  const std::map<std::string, nlohmann::json (*)(const TrialSetup&)> trials{
      {"counts", CountFrames},  {"headless", TimeHeadlessLevel}, {"start", TimeStart},        {"frames", TimeFrames},
      {"screens", TourScreens}, {"minimised", TimeMinimised},    {"commits", TimeSaveCommits}};
  std::string trial;
  TrialSetup setup;
  CLI::App program("Measures Zestova's speed and memory against a bare SDL loop", "zestova-bench");
  program.add_option("--trial", trial, "Run only this, in this process, as for a profiler")
      ->check(CLI::IsMember(trials));
  program.add_option("--restaurant", setup.restaurant, "The kitchen of that trial")
      ->check(CLI::Range(0, int(resSceneNames.size()) - 1));
  // The macro returns from this function when the arguments are wrong or ask for help.
  CLI11_PARSE(program, argc, argv);
  if (trial.empty()) {
    MeasureAndReport();
    return EXIT_SUCCESS;
  }

  std::string folder = std::filesystem::temp_directory_path() / "zestova-bench-XXXXXX";
  // mkdtemp writes the real name over the X's, so `folder` is right from here on. The trial starts
  // with an empty data folder.
  if (!mkdtemp(folder.data())) throw std::runtime_error("cannot make " + folder);
  setup.options.dataFolder = folder;
  // RunChild reads just the first line, so the JSON is printed without line breaks.
  std::cout << trials.at(trial)(setup) << std::endl;
  std::filesystem::remove_all(folder);
  return EXIT_SUCCESS;
}

} // namespace
} // namespace zestova

int main(int argc, char** argv) {
  return zestova::ReportingErrors(zestova::Bench, argc, argv);
}
