/*
 * Runs the game through the driver for figures that need no display: the work in each kitchen's
 * frames, and the speed of a whole level. CountFrames opens every restaurant in turn and also
 * finds the busiest, which the report then uses for its timed trials. A fault in the run, or a
 * level that does not end, throws instead of giving a figure.
 */
#include "bench/allocations.h"
#include "bench/busy_kitchen.h"
#include "bench/timing.h"
#include "bench/trials.h"
#include "data/screen_names.h"
#include "drive/driver.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/tree.h"
#include "player/test_player.h"

namespace zestova {
namespace {

struct Counts {
  int drawCalls = 0;
  std::size_t quads = 0;
  std::uint64_t steadyAllocations = 0;
  int steadyFrames = 0;
};

Counts CountKitchen(Options options, int restaurant) {
  // Each restaurant gets a folder of its own, so none starts from the save that another one left.
  options.dataFolder /= std::to_string(restaurant);
  Driver driver({.options = options});
  Run& run = driver.CurrentRun();
  OpenBusyKitchen(driver, restaurant);
  // One draw before counting keeps the allocations of the first draw out of the figures.
  run.Draw();

  Counts counts;
  for (int frame = 0; frame < kBusyFrames; ++frame) {
    const std::uint64_t objects = run.Tree().ObjectsMade(), allocations = AllocationsSoFar();
    driver.Frame();
    const DrawList& list = run.Draw();
    // Only frames that made no object count as steady, since a new object may rightly allocate.
    if (run.Tree().ObjectsMade() == objects) {
      counts.steadyAllocations += AllocationsSoFar() - allocations;
      ++counts.steadyFrames;
    }
    // Both maxima are taken separately and may come from different frames.
    counts.drawCalls = std::max(counts.drawCalls, int(list.Batches().size()));
    counts.quads = std::max(counts.quads, list.QuadCount());
  }
  if (!run.faults.List().empty()) throw std::runtime_error(run.faults.List().front());
  return counts;
}

} // namespace

nlohmann::json CountFrames(const TrialSetup& setup) {
  Counts all;
  int busiest = 0;
  for (int restaurant = 0; restaurant < int(resSceneNames.size()); ++restaurant) {
    const Counts counts = CountKitchen(setup.options, restaurant);
    // This has to compare before the maximum below is raised. Quads of 900, 1200 and 1200 give
    // restaurant 1, because a tie keeps the earlier one.
    if (counts.quads > all.quads) busiest = restaurant;
    all.quads = std::max(all.quads, counts.quads);
    all.drawCalls = std::max(all.drawCalls, counts.drawCalls);
    all.steadyAllocations += counts.steadyAllocations;
    all.steadyFrames += counts.steadyFrames;
  }
  return {{"drawCalls", all.drawCalls},
          {"steadyAllocations", all.steadyAllocations},
          {"steadyFrames", all.steadyFrames},
          {"busiestRestaurant", busiest},
          {"quads", all.quads}};
}

nlohmann::json TimeHeadlessLevel(const TrialSetup& setup) {
  constexpr int kLevel = 10;
  Driver driver({.options = setup.options});
  const double ms = MsTaken([&] {
    driver.OpenLevel(setup.restaurant, kLevel);
    if (!TestPlayer(driver).Play()) throw std::runtime_error("the level did not end");
  });
  // Seconds on the run's clock against milliseconds of real time: 60 seconds played in 200 ms make
  // 300.
  return {{"headlessSpeed", driver.CurrentRun().time.realNow * 1000 / ms}};
}

} // namespace zestova
