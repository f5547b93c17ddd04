#pragma once

#include "level/tutorial_state.h"
#include "support/journey.h"

namespace zestova {

class TutorialOverlay;

/// A real level with its generated orders, for a player who does what the tutorial shows.
class TutorialLevel : public Journey {
protected:
  void Begin(int restaurant, int level);
  /// The save of somebody who has played the very first level.
  void SkipFirstLevel();

  TutorialState& Tutorial() { return Shared<TutorialState>(); }
  TutorialOverlay& Overlay();
  void WaitForStep(int step, double limitSeconds = 10);
  /// Waits until the hint asks for a tap, and taps there. Does nothing if the tutorial moves on by itself.
  void TapAsAsked();
  /// Follows the hints until none is up, and returns the steps that were shown.
  std::vector<int> Follow();
  /// Taps all over the window, now and then twice, but leaves the pause button alone.
  void TapAtRandom(Random& random, int taps);
  /// No hint is left, time runs, and the kitchen takes taps.
  void ExpectLevelGoesOn();

private:
  void ExpectHintIsInTheClear();
};

} // namespace zestova
