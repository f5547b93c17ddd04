#pragma once

#include <array>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"
#include "services/lives/init_script.h"

namespace zestova {

class Button;
class Image;
class Text;

/// Keeps a label at the time to the next life.
class LIFESAddCounter : public Component {
public:
  explicit LIFESAddCounter(Text& label) : label_(label) {}

  void OnEnabled() override { OnAnimate(); }
  void OnAnimate() override;

private:
  Handle<Text> label_;
};

/// Keeps a heart and the number on it at the lives left. Unlimited lives have their own heart and no number.
/// The plus, if there is one, is dimmed while there is nothing to buy.
class Counter_ : public Component {
public:
  Counter_(Image& heart, Text& label, Button* plus);

  void UpdateTextOnLife();

  void OnEnabled() override { UpdateTextOnLife(); }
  void OnAnimate() override { UpdateTextOnLife(); }

private:
  Handle<Image> heart_;
  Handle<Text> label_;
  Handle<Button> plus_;
};

/// A well with five hearts, as many lit as there are lives, and the countdown beside them.
inline constexpr Vec2 kHeartRowSize{700, 104};
Object& AddHeartRow(Object& parent, Vec2 at);

} // namespace zestova
