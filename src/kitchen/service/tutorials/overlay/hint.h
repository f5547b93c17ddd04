#pragma once

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zestova {

class Object;

/// What one step of a tutorial puts on the screen, and which taps it allows.
struct Hint {
  enum class Pointer { None, Arrow, Hand };

  std::string text;
  std::string_view chef = "chef/point";
  /// A chef who is on the screen already, and speaks in her place.
  Handle<Object> speaker;

  /// A station or a control. The spotlight and the pointer follow it.
  Handle<Object> target;
  /// Lit together with the target, such as a pan's dial.
  std::vector<Handle<Object>> litWithTarget;
  /// What the chef and her bubble must not cover besides, such as the plate that the food goes to.
  Handle<Object> keptInView;
  /// A second light, on the canvas, for the customer whom the step is about.
  std::function<std::optional<Rect>()> litCustomer;
  Pointer pointer = Pointer::None;

  /// Taps on the target reach it. Otherwise they count as the OK button, if there is one.
  bool targetTakesTaps = false;
  /// While this says no, the target takes no taps and the hand stays away.
  std::function<bool()> isReady;
  /// Controls that stay within reach, besides the pause button.
  std::vector<Handle<Object>> reachable;
  bool hasOkButton = false;
  /// Where the middle of the speech bubble stands, in fractions of the view from its bottom left. Without it the
  /// bubble goes where it covers the least.
  std::optional<Vec2> textAt;

  /// Without one it lies beneath the popups, and the pause button stays in reach.
  std::optional<int> layer;
  /// What the chef keeps clear of, in place of the order bubbles.
  Handle<Object> popupBody;
  /// Without the shade every tap gets through.
  bool shaded = true;
  float shadeAlpha = 0.55f;
};

} // namespace zestova
