#pragma once

#include "engine/core/geometry.h"

#include <optional>

namespace zestova {

class Driver;
class Run;
class TutorialOverlay;

/// How quick a player is.
struct Pace {
  double secondsPerTap = 0.4;
  /// From the glance that decides a tap to the tap.
  double secondsToReact = 0.3;
  /// Otherwise the player only answers popups.
  bool cooks = true;
};

inline constexpr Pace kSlowPace{.secondsPerTap = 1.5};
inline constexpr Pace kIdlePace{.cooks = false};

struct LevelOutcome {
  bool won = false;
  int stars = 0;
  /// What the top bar showed at the bell, and after a win what the level paid, doubled by a booster. A lost level
  /// pays nothing, but its coins tell how near it came.
  int coins = 0;
  /// From the kitchen's opening to the bell, with the time that tutorials held the clock.
  double seconds = 0;
  /// What the clock showed at the bell.
  int secondsLeft = 0;
};

/// Plays the open level as a person would: it knows only what the screen shows, acts only by taps at its pace, follows
/// the tutorials and declines every offer. It never writes the game's state.
class TestPlayer {
public:
  explicit TestPlayer(Driver& driver, Pace pace = {}) : driver_(driver), pace_(pace) {}

  /// Up to the win or the loss popup. Nothing when the level has not ended within the limit, as when a tutorial waits
  /// for an idle player. Throws when no level is open.
  std::optional<LevelOutcome> Play(double limitSeconds = 900);

private:
  void Act(Run& run);
  void FollowTutorial(Run& run, const TutorialOverlay& tutorial);
  void Cook(Run& run);
  void Tap(Vec2 pixel, bool twice = false);

  Driver& driver_;
  Pace pace_;
};

} // namespace zestova
