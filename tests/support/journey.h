#pragma once

#include "engine/core/wall_clock.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "player/test_player.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace zestova {

class Driver;

/// Plays the real game, by taps, on a save of its own. Any fault fails the test.
///
///     TEST_F(Shopping, BuysCoins) {
///       Prefs().SetInt("coinsCount", 10);
///       Open("LevelsLayer");
///       Tap("StoreBtn");
///       WaitUntilShown("Store");
///     }
///
/// The game is launched by the first thing done to it, so fill the members below and Prefs() before that.
/// A *target* is the end of an object's path ("Bg/OkBtn"; "(copy)" may be left out) or the whole of its text ("Play").
/// A step that cannot be done throws, which ends the test with the reason.
class Journey : public testing::Test {
protected:
  /// The base class has a private member of this name.
  using Run = zestova::Run;

  Journey();
  ~Journey() override;

  /// These are read at each launch.
  std::uint64_t seed = 1;
  Vec2 windowSize{1280, 720};
  Config config;
  bool testingSwitch = false;
  /// The desktop's own store, ads, analytics and sheets in place of the scripted ones.
  bool desktopServices = false;
  PlatformScript script;
  /// The wall clock at the next launch, such as "2027-01-31T09:00:00". Otherwise it runs on across restarts.
  void SetDate(std::string_view iso);
  DateTime Now() const;
  const std::filesystem::path& DataFolder() const { return folder_.Path(); }

  /// While no game runs, the save that the next launch will find. Do not keep it across a launch.
  SaveStore& Prefs();

  /// On the boot screen. Does nothing while a game runs.
  void Launch() { Drive(); }
  /// A normal quit, or an end without any hook. The next step launches the game again. False when the quit could not
  /// store all that was played.
  bool Quit();
  void Kill();
  /// Quits, lets time pass, and launches again.
  void Restart(double secondsLater = 0);

  Driver& Drive();
  Run& Game();
  template <class T>
  T& Shared() {
    return Game().Shared<T>();
  }
  template <class T>
  Handle<T> Instance() {
    return Game().Instance<T>();
  }

  void Open(std::string_view screen);
  /// Opens a screen with nothing on it, for trying out a template or a service.
  void OpenEmptyScreen();
  /// Opens a level, by its index within the restaurant, as the level-start popup would.
  void Level(int restaurant, int level);
  /// The test player plays the open level, tutorials included, up to its win or loss popup.
  LevelOutcome Autoplay(Pace pace = {});
  std::string Screen();
  void Frame();
  void Wait(double seconds);
  void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 10);
  void WaitUntilShown(std::string_view target, double limitSeconds = 10);
  void WaitUntilGone(std::string_view target, double limitSeconds = 10);
  /// And, when the screen opens under its loading overlay, until that has lifted.
  void WaitForScreen(std::string_view screen, double limitSeconds = 20);
  /// Until no loading overlay covers a screen that has just opened.
  void WaitForOverlayToLift();
  void Away(double seconds);

  /// Taps the topmost match that a real tap reaches, giving a popup up to a second to arrive, and a screen that has
  /// just opened the time to come out from under its loading overlay.
  void Tap(std::string_view target);
  /// Taps where the target is, whatever lies over it.
  void TapOver(std::string_view target);
  void TapAt(Vec2 pixel);
  void Drag(Vec2 fromPixel, Vec2 toPixel);
  void Back();

  /// The topmost shown match, even if it is scrolled out of view.
  Object* Find(std::string_view target);
  Object& Require(std::string_view target);
  bool Shown(std::string_view target) { return Find(target) != nullptr; }
  /// A tap would reach it, and it is not a dimmed button.
  bool CanTap(std::string_view target);
  /// Its text or, when it has none, the first one shown inside it.
  std::string TextOf(std::string_view target);
  /// In window pixels.
  Vec2 CentreOf(std::string_view target);
  void Shot(const std::filesystem::path& file);

private:
  struct Idle;
  [[noreturn]] void GiveUp(const std::string& what);

  TempFolder folder_;
  DateTime date_;
  std::unique_ptr<Idle> idle_;
  std::unique_ptr<Driver> driver_;
};

} // namespace zestova
