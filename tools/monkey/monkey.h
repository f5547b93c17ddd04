#pragma once

#include "monkey/saves.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace zestova {

struct MonkeyPlan {
  std::uint64_t seed = 1;
  StartingSave save = StartingSave::Empty;
  /// Of game time.
  double seconds = 600;
  /// Every start finds a spoilt save and goes to any screen. What the player owns is not watched then.
  bool spoilsSaves = false;
  /// An empty folder. A picture of the screen is left there when something goes wrong.
  std::filesystem::path folder;
  /// Prints each action before it is done.
  bool narrates = false;
};

struct MonkeyReport {
  /// What went wrong, where, and the last actions before it. Empty when all is well.
  std::string problem;
  double seconds = 0;
  int actions = 0, starts = 0, levelsFinished = 0;
  /// By the object's path.
  std::map<std::string, int> taps;
};

/// Taps, drags, presses back, goes away, resizes and restarts at random, with the desktop's own services, until the
/// time is up or something goes wrong. The same plan gives the same actions.
MonkeyReport LetMonkeyPlay(const MonkeyPlan& plan);

} // namespace zestova
