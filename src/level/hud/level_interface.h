#pragma once

#include "engine/core/handle.h"
#include "level/boosters/radial_timer.h"

namespace zestova {

class MainGameController;
class Object;
class Run;
class Text;

/// The pieces of a kitchen's canvas that the controller works.
struct LevelInterface {
  Handle<Text> timeText;
  Handle<Object> pauseBtn;
  /// These four start hidden.
  Handle<Object> restaurantClosedBoard;
  Handle<Object> addTimePopup;
  Handle<Object> outOfCustomers;
  Handle<Object> saveMessage;
  /// The boosters' radial timers, enabled while the candies and the time stop run.
  Handle<FreezeClock> freezeClock;
  Handle<TimerClock> timerClock;
};

/// Builds the heads-up display, the level's popups and its ending, and connects them to the controller's signals.
LevelInterface BuildLevelInterface(Run& run, MainGameController& controller);

} // namespace zestova
