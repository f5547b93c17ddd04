/*
 * Turns the pointer's place along the object's width into a value, and the value into the fill and
 * the knob's position.
 */
#include "engine/widgets/slider.h"

#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "engine/scene/run.h"

#include <algorithm>

namespace zestova {

Slider::Slider(Image& fill, Object& knob) : fill_(fill), knob_(knob) {}

void Slider::SetValue(float value) {
  value_ = std::clamp(value, 0.f, 1.f);
  fill_->SetFill(value_);
  knob_->position.x = (value_ - 0.5f) * Self().size.x;
}

void Slider::FollowPointer() {
  const float before = value_;
  SetValue(Game().Input().PointerIn(Self()).x / Self().size.x + 0.5f);
  // Compared after clamping, so dragging on past an end emits nothing.
  if (value_ != before) changed.Emit(value_);
}

} // namespace zestova
