#pragma once

#include "app/options.h"

#include <nlohmann/json.hpp>

namespace zestova {

/// Each trial runs in a process of its own, on an empty data folder, and returns what it measured.
struct TrialSetup {
  Options options;
  int restaurant = 0;
};

// With no window.

/// Over all nine kitchens at their busiest: drawCalls, steadyAllocations, and the busiestRestaurant with its quads.
nlohmann::json CountFrames(const TrialSetup& setup);
/// headlessSpeed: game seconds in one real second while the test player plays a level.
nlohmann::json TimeHeadlessLevel(const TrialSetup& setup);
/// commitMs and commitP99Ms: what a commit of a save of 500 rows costs the frame that makes it.
nlohmann::json TimeSaveCommits(const TrialSetup& setup);

// In a window, with sound.

/// firstFrameAt.
nlohmann::json TimeStart(const TrialSetup& setup);
/// frameMs, updateMs and updateP99Ms of a busy kitchen.
nlohmann::json TimeFrames(const TrialSetup& setup);
/// screenBuildMs, slowestScreen and growthMb, over 200 changes.
nlohmann::json TourScreens(const TrialSetup& setup);
/// minimisedCpuPercent.
nlohmann::json TimeMinimised(const TrialSetup& setup);

} // namespace zestova
