/*
 * Logs where an object lies across the canvas, and punches the position of another on demand.
 */
#include "menus/developer/probes.h"

#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "level/controller/main_game_controller.h"

namespace zestova {

void Testing::OnStarted() {
  if (const auto controller = Instance<MainGameController>()) target_ = controller->Self();
}

void Testing::OnFrame() {
  if (!target_) return;
  // An object at x 0 gives 0.5, and one a quarter of the width to the left gives 0.25.
  Log("target is {} pixels from the left", target_->CanvasPosition().x / Game().View().CanvasSize().x + 0.5f);
}

void BleBleBle::Bleh() {
  if (target) PunchPosition(*target, {0, 0.5f * UnitsPerArtPixel(target->InSpace()) / kWorldUnitsPerArtPixel}, 1);
}

} // namespace zestova
