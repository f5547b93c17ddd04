#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace zestova {

/// Makes its object take taps: the object's components get OnPress and OnRelease, and nothing beneath does.
/// Disabled, it lets taps through. Widgets derive from it.
class TapArea : public Component {
public:
  TapArea() = default;
  explicit TapArea(Rect ownArea) : area(ownArea) {}

  /// In the object's coordinates. By default its bounds, padded to the size of a fingertip.
  std::optional<Rect> area;
  /// Canvas points at which taps go on to what lies beneath, such as the hole of a spotlight.
  std::function<bool(Vec2 canvasPoint)> letsThrough;

  Rect Area() const;

  /// A press here or on a child that moves becomes this area's drag.
  virtual bool TakesDrags() const { return false; }
  virtual void OnHover(bool /*over*/) {}
  /// Pressed and released here.
  virtual void OnClick() {}
  /// The press became another area's drag.
  virtual void OnPressLost() {}
  /// `moved` is in the object's coordinates.
  virtual void OnDrag(Vec2 /*moved*/) {}
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*notchesUp*/) {}
};

} // namespace zestova
