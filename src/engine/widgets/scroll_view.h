#pragma once

#include "engine/input/tap_area.h"

namespace zestova {

enum class Axis { Horizontal, Vertical };

/// A window onto a longer content object, moved by drag and wheel, gliding on after a flick.
/// Anchor the content's children to its top (or left) and give it its length.
class ScrollView : public TapArea {
public:
  ScrollView(Object& content, Axis axis);

  /// When off, only the game moves it.
  bool playerMayScroll = true;
  /// An optional mark that travels along the edge to show the position.
  Handle<Object> thumb;

  Object& Content() const { return *content_; }
  void SetContentLength(float length);
  /// From the top or the left, in canvas units.
  float Offset() const { return offset_; }
  void SetOffset(float offset);
  /// 0 to 1 as the axes run: 1 is the top of a list and the right end of a strip.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Brings something inside the content as near to the middle as it can go.
  void CentreOn(const Object& item);

  bool TakesDrags() const override { return true; }
  void OnPress() override { velocity_ = 0; }
  void OnDrag(Vec2 moved) override;
  void OnDragEnd() override { dragged_ = false; }
  void OnWheel(float notchesUp) override;
  void OnDisabled() override { dragged_ = false; }
  void OnAnimate() override;

private:
  float Travel() const;
  void Arrange();

  Handle<Object> content_;
  int axis_;
  float offset_ = 0, velocity_ = 0, draggedThisFrame_ = 0;
  bool dragged_ = false;
};

} // namespace zestova
