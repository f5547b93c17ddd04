/*
 * Moves the key picture along an arc from a level's button to its goal. SetMoveTarget names the
 * start and MoveMedalToDestination uses it up, so each flight needs a new target first.
 */
#include "menus/levels/medal_animator.h"

#include "engine/behaviour.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zestova {
namespace {

constexpr float kLerpTime = 0.9f;
/// Halfway, the key is this far off the straight line and this much larger.
constexpr Vec2 kArc{0, 130};
constexpr float kSwell = 0.9f;

} // namespace

MedalAnimator::MedalAnimator(Object& medalImg, Object& finalPos, Object& window)
    : medalImg_(medalImg), finalPos_(finalPos), window_(window) {}

void MedalAnimator::SetMoveTarget(Object& btnMedalIcon) {
  medalBtnPos_ = btnMedalIcon;
}

void MedalAnimator::SetInitialSettings() {
  const Rect window = window_->CanvasBounds();
  Vec2 from = medalBtnPos_->GlobalPosition();
  from.y = std::clamp(from.y, window.min.y, window.max.y);
  medalImg_->Show().SetGlobalPosition(from);
  medalImg_->scale = Vec2(medalBtnPos_->size.x / medalImg_->size.x);
  // Dropping the target makes IsMovementAvailable false again until another key is named.
  medalBtnPos_ = nullptr;
}

Routine MedalAnimator::MoveMedalToDestination() {
  SetInitialSettings();
  const Vec2 from = medalImg_->GlobalPosition();
  const float initScale = medalImg_->scale.x;
  for (float timer = 0; timer < kLerpTime; timer += Time().delta) {
    const float way = Eased(Ease::InOut, timer / kLerpTime);
    // The sine is 0 at the start and 1 halfway, so from a start scale of 0.5 the key swells to
    // 0.75 + 0.9 = 1.65 and then shrinks towards 1.
    const float arc = std::sin(way * std::numbers::pi_v<float>);
    medalImg_->SetGlobalPosition(from + (finalPos_->GlobalPosition() - from) * way + kArc * arc);
    medalImg_->scale = Vec2(std::lerp(initScale, 1.f, way) + kSwell * arc);
    co_await NextFrame();
  }
  medalImg_->Hide();
  PunchScale(*finalPos_, Vec2(0.4f), 0.6f);
}

void MedalAnimator::OnDisabled() {
  if (medalImg_) medalImg_->Hide();
}

} // namespace zestova
