#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// The bobbing hand that asks for a tap, or the arrow that only draws the eye. Both turn away from the screen's edges.
class TutorialPointer : public Component {
public:
  static constexpr float kArrowSize = 90;

  TutorialPointer(Object& hand, Object& arrow);

  /// Each takes a place on the canvas, and returns the room that the pointer needs there.
  Rect PointHand(Vec2 tip);
  /// Over or under `area` the arrow stands at `x`.
  Rect PointArrow(const Rect& area, float x);
  void PutAway();
  bool IsHandOut() const;

private:
  Handle<Object> hand_, arrow_;
};

TutorialPointer& AddTutorialPointer(Object& parent);

} // namespace zestova
