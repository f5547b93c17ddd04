/*
 * Keeps the distance scrolled from the top or left in offset_ and places the content and the thumb
 * from it. Drags move it at once, while the wheel only adds velocity, which OnAnimate turns into
 * movement and lets die away. Each change of the offset goes through Arrange, which holds it in
 * range.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>

namespace zestova {

namespace {

constexpr int kVertical = 1;
constexpr float kFriction = 6;
constexpr float kWheelNotch = 130;

} // namespace

ScrollView::ScrollView(Object& content, Axis axis) : content_(content), axis_(axis == Axis::Vertical) {}

float ScrollView::Travel() const {
  return std::max(content_->size[axis_] - Self().RectSize()[axis_], 0.f);
}

void ScrollView::SetContentLength(float length) {
  content_->size[axis_] = length;
  Arrange();
}

void ScrollView::SetOffset(float offset) {
  offset_ = offset;
  velocity_ = 0;
  Arrange();
}

// With nothing to scroll, a vertical view reports 1 and a horizontal one 0.
float ScrollView::NormalizedPosition() const {
  const float travelled = Travel() > 0 ? offset_ / Travel() : 0;
  return axis_ == kVertical ? 1 - travelled : travelled;
}

void ScrollView::SetNormalizedPosition(float position) {
  SetOffset((axis_ == kVertical ? 1 - position : position) * Travel());
}

void ScrollView::CentreOn(const Object& item) {
  Vec2 point{};
  // Carries the item's origin up into this view's space, where zero is the middle: an item 80
  // below it gives y = -80 and adds 80 to the offset.
  for (const Object* step = &item; step && step != &Self(); step = step->Parent())
    point = step->RestingTransform()(point);
  SetOffset(offset_ + (axis_ == kVertical ? -point.y : point.x));
}

void ScrollView::OnDrag(Vec2 moved) {
  if (!playerMayScroll) return;
  const float along = axis_ == kVertical ? moved.y : -moved.x;
  dragged_ = true;
  draggedThisFrame_ += along;
  offset_ += along;
  Arrange();
}

void ScrollView::OnWheel(float notchesUp) {
  // A speed of 130 * 6 that dies away at rate 6 glides about 130 units a notch.
  if (playerMayScroll) velocity_ -= notchesUp * kWheelNotch * kFriction;
}

void ScrollView::OnAnimate() {
  const float delta = Time().realDelta;
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (dragged_ && delta > 0) {
    // OnDrag has already moved the content, so this only measures the speed for the glide.
    velocity_ = std::lerp(velocity_, dragged / delta, 0.5f);
  } else {
    offset_ += velocity_ * delta;
    velocity_ = std::abs(velocity_) < 5 ? 0 : velocity_ * std::exp(-kFriction * delta);
  }
  Arrange();
}

void ScrollView::Arrange() {
  const float travel = Travel();
  if (offset_ < 0 || offset_ > travel) velocity_ = 0;
  offset_ = std::clamp(offset_, 0.f, travel);

  const Vec2 window = Self().RectSize();
  const float forwards = axis_ == kVertical ? -1 : 1;
  content_->size[1 - axis_] = window[1 - axis_];
  // Vertical content of 1000 in a window of 400 sits at -300 for offset 0, tops aligned, and at
  // 300 for offset 600.
  content_->position[axis_] = forwards * ((content_->size[axis_] - window[axis_]) / 2 - offset_);
  if (!thumb) return;
  thumb->Show(travel > 0);
  if (travel > 0) thumb->position[axis_] = forwards * (offset_ / travel - 0.5f) * (window[axis_] - thumb->size[axis_]);
}

} // namespace zestova
