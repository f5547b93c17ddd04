#pragma once

#include "engine/scene/component.h"

namespace zestova {

class MainGameController;

/// The level's countdown, stepped by the controller. It ends a level whose target is met, and offers more time at the
/// last second of one whose target is not.
class LevelClock : public Component {
public:
  explicit LevelClock(MainGameController& controller);

  /// Whole seconds, rounded up.
  int TimeLeft() const;
  void Step();
  /// The seconds stay; the stop lasts only until the controller next writes the switch.
  void AddTimeAndStop(float seconds);
  void PauseTimeDuringTutorial() { AddTimeAndStop(15); }

private:
  void ManageTick();
  void ManageClock();
  void ManageGuiTexts();
  void ShowReataurantClosedBoard();

  Handle<MainGameController> controller_;
  /// Starts at the last ten seconds, once in a level, and ticks on through any time bought after, until the level
  /// ends or the clock reaches 0.
  Handle<Object> tick_;
  bool ticking_ = false;
  /// Game time into the current ten seconds of ticks.
  float tickedFor_ = 0;
  int seconds_ = 0;
};

} // namespace zestova
