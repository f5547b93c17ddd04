#pragma once

#include "engine/core/signal.h"
#include "engine/input/tap_area.h"

namespace zestova {

class Image;

/// A value from 0 to 1, set by pressing or dragging along the object's width.
class Slider : public TapArea {
public:
  Slider(Image& fill, Object& knob);

  /// Only for the player's changes.
  Signal<float> changed;

  void SetValue(float value);
  float Value() const { return value_; }

  bool TakesDrags() const override { return true; }
  void OnPress() override { FollowPointer(); }
  void OnDrag(Vec2) override { FollowPointer(); }

private:
  void FollowPointer();

  Handle<Image> fill_;
  Handle<Object> knob_;
  float value_ = 0;
};

} // namespace zestova
