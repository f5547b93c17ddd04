#pragma once

#include "app/game.h"
#include "engine/core/wall_clock.h"

#include <optional>
#include <string>

namespace zestova {

inline constexpr DateTime kDriverDate = std::chrono::sys_days(std::chrono::year(2027) / 1 / 31) + std::chrono::hours(9);

/// The whole game with no window and a virtual clock. Input takes the path that a mouse's takes, in window pixels.
/// The game is launched by the first thing done to it; until then its save can be prepared.
/// Destroying a driver without Quit is like killing the process.
class Driver {
public:
  static constexpr int kFramesPerSecond = 60;

  explicit Driver(const GameSetup& setup, DateTime date = kDriverDate, Speaker* speaker = nullptr);

  /// Does not launch the game.
  Run& CurrentRun() { return game_.CurrentRun(); }
  Run& Launched();
  std::string_view ScreenName();
  DateTime Now() const { return clock_.Now(); }

  /// Virtual time keeps to the real clock while a download is open or work runs aside. Does nothing once the game has
  /// quit.
  void Frame();
  /// While set, the longest that one step of the run has taken, in milliseconds, as its own thread took it (OwnTime):
  /// a machine that is busy with other work does not lengthen it. Unset, steps are not timed.
  std::optional<double> longestStepMs;
  /// What that step's time was made of (OwnTime::Account).
  std::string longestStep;
  void Wait(double seconds);
  /// False when `limitSeconds` ran out first.
  bool WaitUntil(const std::function<bool()>& condition, double limitSeconds);

  /// Each of these steps the frames that it needs.
  void Press(Vec2 pixel);
  void Release(Vec2 pixel);
  void Tap(Vec2 pixel);
  void Drag(Vec2 from, Vec2 to);
  void Back();
  /// Application pause, so many seconds on the wall clock, resume.
  void Away(double seconds);
  void Open(std::string_view screen);
  /// Selects and prepares a level as the level-start popup does, and opens it. Throws when there is no such level.
  void OpenLevel(int restaurant, int level);

  /// Writes the frame as a PNG. Throws when it cannot.
  void Shot(const std::filesystem::path& file);

  /// False, then and at every later call, when the save lacks some of what was played.
  bool Quit();
  bool HasQuit() const { return hasQuit_; }
  std::string UnsavedLine() const { return game_.UnsavedLine(); }

private:
  VirtualClock clock_;
  Game game_;
  bool hasQuit_ = false, savedAll_ = true;
};

} // namespace zestova
