#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace zestova {

/// Whether the player is dragging an ingredient: `Shared<HeldItem>()`. The touch sources set and clear it.
struct HeldItem {
  bool itemIsInHand = false;
};

/// Makes an ingredient that was just taken from its source follow the pointer until it is let go.
class ProductMover : public Component {
public:
  int factoryID = 0;
  /// Once; after it the ingredient stays where it is put.
  Signal<> dropped;

  void OnFrame() override;
};

} // namespace zestova
