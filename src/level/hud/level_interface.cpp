#include "level/hud/level_interface.h"

#include "engine/kit/kit.h"
#include "engine/scene/run.h"

namespace zestova {

LevelInterface BuildLevelInterface(Run& run, MainGameController&) {
  Object& canvas = run.Canvas();
  return {.timeText = AddLabel(canvas, "", {-360, 335}, 32),
          .pauseBtn = canvas.AddChild("PauseBtn"),
          .restaurantClosedBoard = canvas.AddChild("ClosedBoard").Hide(),
          .addTimePopup = canvas.AddChild("AddTime-Popup").Hide(),
          .outOfCustomers = canvas.AddChild("OutOfCustomers").Hide(),
          .saveMessage = canvas.AddChild("SaveMessage").Hide(),
          .freezeClock = canvas.AddChild("FreezeClock").Add<Component>(),
          .timerClock = canvas.AddChild("TimerClock").Add<Component>()};
}

} // namespace zestova
