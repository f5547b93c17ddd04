#pragma once

namespace zestova {

class Run;

/// The base of the level clock: the time left is this minus the time since the kitchen opened. Whoever starts a
/// level sets it, and the continue offers add to it. Reached by `Shared<LevelClockBase>()`.
struct LevelClockBase {
  float gameTimer = 90;
};

/// Selects and prepares a level, by its index within the restaurant, as the map and the level-start popup do
/// together. All that is left is to open `Selection::selectedResScene`. Before start-up has settled the restaurant
/// lists it plays on the saved ones. Restaurant 3, which has no list, gets fixed goals. False when there is no such
/// level.
bool SelectAndPrepareLevel(Run& run, int restaurant, int level);

} // namespace zestova
