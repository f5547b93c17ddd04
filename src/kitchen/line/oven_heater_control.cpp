/*
 * Runs the heater's animation while either oven bakes, and fades the glow under each shown oven
 * towards hot or cold.
 */
#include "kitchen/line/oven_heater_control.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "kitchen/line/cooking_ware_handler.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr float kHeatPerSecond = 2.5f;

bool IsBaking(const Handle<CookingWareHandler>& oven) {
  return oven && oven->Self().IsShown() && !oven->isCookingWareEmpty();
}

} // namespace

void OvenHeaterControl::OnCreated() {
  bakingAnim = Self().Require<Animator>();
}

void OvenHeaterControl::OnFrame() {
  // While the first oven is hidden, the animator keeps its last state.
  if (oven1->Self().IsShown()) bakingAnim->SetEnabled(IsBaking(oven1) || IsBaking(oven2));

  const float target = bakingAnim->IsEnabled() ? 1 : 0;
  const float step = kHeatPerSecond * Time().delta;
  // Moves towards the target by one step at most and never past it. At 2.5 per second, a full fade
  // takes 0.4 seconds.
  heat_ = std::clamp(target, heat_ - step, heat_ + step);
  for (const auto& [glow, oven] : {std::pair{glows[0], oven1}, std::pair{glows[1], oven2}}) {
    if (!glow) continue;
    glow->Show(heat_ > 0 && oven && oven->Self().IsShown());
    glow->alpha = heat_;
  }
}

} // namespace zestova
