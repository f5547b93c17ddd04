/*
 * Runs each trial in a fresh process, combines the figures and holds them against the targets. The
 * counts come first, because they name the restaurant for the trials after them. Noisy timings are
 * medians of several rounds, while the counts, the tour of the screens and the minimised trial run
 * once. All results meet in one JSON object, whose keys the targets use as names.
 */
#include "bench/report.h"

#include "bench/children.h"
#include "bench/timing.h"

#include <array>
#include <cmath>
#include <fmt/core.h>

namespace zestova {
namespace {

using nlohmann::json;

/// The floor and the game take turns, so that a machine's busy spell falls on both. The median round counts.
constexpr int kRounds = 5;

// The limit is the highest value allowed, or the lowest if `isLeast` is set. Each name needs a
// figure in what Measure returns: a missing one reads as null, and its conversion to a number
// throws.
struct Target {
  const char* name;
  const char* meaning;
  double limit;
  bool isLeast = false;
};

constexpr std::array kTargets{
    Target{"frameRatio", "Busiest kitchen: a frame, times the floor's", 2},
    Target{"updateMs", "  logic and draw list, median ms", 0.2},
    Target{"updateP99Ms", "  logic and draw list, 99th percentile ms", 1},
    Target{"drawCalls", "Any kitchen: most draw calls", 30},
    Target{"steadyAllocations", "  allocations while nothing is created", 0},
    Target{"startRatio", "First frame, times the floor's", 1.5},
    Target{"screenBuildMs", "Slowest screen, built and painted, ms", 100},
    Target{"extraMemoryMb", "Peak memory above the floor's, MB", 150},
    Target{"growthMb", "  growth over 200 screen changes, MB", 0.5},
    Target{"headlessSpeed", "A level in the driver, times real time", 300, true},
    Target{"commitMs", "A commit of a save of 500 rows, median ms", 1},
    Target{"commitP99Ms", "  99th percentile ms", 4},
    Target{"minimisedCpuPercent", "Minimised, % of a core", 1},
};

json RunTrial(const char* name, int restaurant = 0) {
  return RunChild("zestova-bench", {"--trial", name, "--restaurant", std::to_string(restaurant)});
}

// From just before the spawn to the first painted frame, so loading the program and its libraries
// counts too. Both times must come from the same clock.
double StartMs(const json& child) {
  return double(child["firstFrameAt"]) - double(child["launchedAt"]);
}

// Every round measures the floor anew beside the game. The medians are taken for each figure
// alone, so two of them may come from different rounds.
json MedianOfRounds(int restaurant) {
  std::map<std::string, std::vector<double>> samples;
  for (int round = 0; round < kRounds; ++round) {
    const json floor = RunChild("zestova-bench-floor");
    samples["floorFrameMs"].push_back(floor["frameMs"]);
    samples["floorStartMs"].push_back(StartMs(floor));
    samples["floorMemoryMb"].push_back(floor["peakMb"]);
    samples["startMs"].push_back(StartMs(RunTrial("start")));
    const json frames = RunTrial("frames", restaurant);
    for (const char* name : {"frameMs", "updateMs", "updateP99Ms"}) samples[name].push_back(frames[name]);
    samples["headlessSpeed"].push_back(RunTrial("headless", restaurant)["headlessSpeed"]);
    const json commits = RunTrial("commits");
    for (const char* name : {"commitMs", "commitP99Ms"}) samples[name].push_back(commits[name]);
  }
  json medians;
  for (const auto& [name, values] : samples) medians[name] = Median(values);
  return medians;
}

json Measure() {
  // Must live to the end of this function, since its destructor stops the server that the children
  // draw on. It also sets DISPLAY before any child inherits the environment.
  const Display display;
  // No waiting for the display's refresh, and sound that is mixed but not heard.
  setenv("SDL_RENDER_VSYNC", "0", 1);
  // The zero keeps a sound driver that the user has already chosen.
  setenv("SDL_AUDIODRIVER", "dummy", 0);

  const json counts = RunTrial("counts");
  const int restaurant = counts["busiestRestaurant"];
  json figures = MedianOfRounds(restaurant);
  const json tour = RunTrial("screens", restaurant);
  for (const char* name : {"drawCalls", "steadyAllocations", "busiestRestaurant"}) figures[name] = counts[name];
  for (const char* name : {"screenBuildMs", "slowestScreen", "coldScreenMs", "slowestColdScreen", "growthMb"})
    figures[name] = tour[name];
  figures["minimisedCpuPercent"] = RunTrial("minimised", restaurant)["minimisedCpuPercent"];
  // The ratios divide medians: a frame of 3 ms over a floor of 2 ms gives 1.5. They depend less on
  // the machine than milliseconds do.
  figures["frameRatio"] = double(figures["frameMs"]) / double(figures["floorFrameMs"]);
  figures["startRatio"] = double(figures["startMs"]) / double(figures["floorStartMs"]);
  // The game's peak is that of the tour's process, which goes through the screens.
  figures["extraMemoryMb"] = double(tour["peakMb"]) - double(figures["floorMemoryMb"]);
  return figures;
}

} // namespace

void MeasureAndReport() {
  fmt::print(stderr, "Measuring; this takes about two minutes, and wants a machine with nothing else to do.\n");
  double load = 0;
  // Read before measuring, since the benchmark's own work would raise it. If it cannot be read, it
  // stays 0.
  getloadavg(&load, 1);
  json figures = Measure();
  figures["loadAverage"] = load;
  for (json& figure : figures) {
    // Rounding comes before the targets are checked, so 0.2004 counts as 0.2 and meets a limit of
    // 0.2. Whole numbers and the names of screens are left alone.
    if (figure.is_number_float()) figure = std::round(double(figure) * 1000) / 1000;
  }

  fmt::print("The floor: {:.2f} ms a frame, {:.0f} ms to its first frame, {:.0f} MB. Load average before: {:.1f}.\n\n",
             double(figures["floorFrameMs"]), double(figures["floorStartMs"]), double(figures["floorMemoryMb"]), load);
  for (const Target& target : kTargets) {
    const double value = figures[target.name];
    // A value equal to its limit passes in both directions, which is how a limit of 0 allocations
    // can be met.
    const bool met = target.isLeast ? value >= target.limit : value <= target.limit;
    fmt::print("{:<46}{:>9.4g}   {} {:<5}{}\n", target.meaning, value, target.isLeast ? "at least" : "at most ",
               target.limit, met ? "met" : "MISSED");
  }
  fmt::print("\nOpened with none of its pictures loaded ahead, the slowest screen takes {:.0f} ms.\n",
             double(figures["coldScreenMs"]));
  // The last line holds all figures for other programs, including those without a target.
  fmt::print("{}\n", figures.dump());
}

} // namespace zestova
