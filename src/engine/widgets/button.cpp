#include "engine/widgets/button.h"

#include "engine/scene/run.h"

#include <algorithm>

namespace zestova {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  face_->alpha = interactable ? 1 : 0.6f;
}

void Button::OnClick() {
  if (!interactable_) return;
  if (doubleClickAsOne_) {
    // A quick double click's second click comes within this; a player who means to buy again, or to try again after
    // the store said no, takes longer.
    constexpr double kDoubleClickSeconds = 0.35;
    const double now = Time().realNow;
    if (now < clickedAt_ + kDoubleClickSeconds) return;
    clickedAt_ = now;
  }
  clicked.Emit();
}

void Button::OnDisabled() {
  hovered_ = pressed_ = false;
  face_->scale = Vec2(1);
}

void Button::OnAnimate() {
  constexpr float kPressed = 0.93f, kHovered = 1.04f, kStiffness = 22;
  const float wanted = !interactable_ ? 1 : pressed_ ? kPressed : hovered_ ? kHovered : 1;
  face_->scale += (wanted - face_->scale) * std::min(kStiffness * Time().realDelta, 1.f);
}

} // namespace zestova
