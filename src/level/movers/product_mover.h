#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Whether the player is dragging an ingredient: `Shared<HeldItem>()`.
struct HeldItem {
  bool itemIsInHand = false;
};

/// Makes an ingredient that was just taken from its source follow the pointer until it is let go.
class ProductMover : public Component {
public:
  int factoryID = 0;

  void OnFrame() override;
  void OnDisabled() override;
};

} // namespace zestova
