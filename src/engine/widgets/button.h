#pragma once

#include "engine/core/signal.h"
#include "engine/input/tap_area.h"

namespace zestova {

class Image;
class Text;

/// Something to click. Its face, a child that holds all that it shows, swells under the pointer and sinks when
/// pressed, which leaves the button's own object free for other animation.
class Button : public TapArea {
public:
  explicit Button(Object& face) : face_(face) {}

  Signal<> clicked;
  /// Set by the builder where the button has them.
  Handle<Image> picture;
  Handle<Image> icon;
  Handle<Text> label;

  /// Where to add more to the button's look.
  Object& Face() const { return *face_; }
  /// A button that is not interactable is dimmed and swallows its taps.
  void SetInteractable(bool interactable);
  bool IsInteractable() const { return interactable_; }
  /// For a button that spends: a click that follows the last one as quickly as a double click's second is the same
  /// click again, and does nothing.
  void TakeDoubleClickAsOne() { doubleClickAsOne_ = true; }

  void OnPress() override { pressed_ = true; }
  void OnRelease() override { pressed_ = false; }
  void OnPressLost() override { pressed_ = false; }
  void OnHover(bool over) override { hovered_ = over; }
  void OnClick() override;
  void OnDisabled() override;
  void OnAnimate() override;

private:
  Handle<Object> face_;
  bool interactable_ = true, hovered_ = false, pressed_ = false, doubleClickAsOne_ = false;
  double clickedAt_ = -1e9;
};

} // namespace zestova
