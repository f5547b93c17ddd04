#pragma once

#include "engine/input/input.h"
#include "engine/scene/run.h"

namespace zestova {

/// A developer's aid: add it to a figure to steer that figure with the arrow keys.
class CustomerWalkTest : public Component {
public:
  float speed = 6;

  void OnFrame() override {
    Self().SetGlobalPosition(Self().GlobalPosition() + Game().Input().Axes() * speed * Time().delta);
  }
};

} // namespace zestova
