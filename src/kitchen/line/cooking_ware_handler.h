#pragma once

#include "engine/scene/component.h"

namespace zestova {

class IngredientsCookHandler;
class TimerBar;

/// A pan, grill, pot or oven. It holds one item at a time and glows while it does.
class CookingWareHandler : public Component {
public:
  struct Parts {
    /// The oil, flame or oven light.
    Handle<Object> busyLook;
    Handle<TimerBar> green, red;
    /// The ware's own item, hidden between uses. The pizzeria's ovens have none: trays come to them.
    Handle<IngredientsCookHandler> item;
  };
  Parts parts;

  bool isCookingWareEmpty() const { return empty_; }
  /// Bought and empty.
  bool IsFree() const;
  void SetEmpty(bool empty);

private:
  bool empty_ = true;
};

/// The index of the first free ware of a dish kind, or -1.
int FirstFreeWare(Run& run, int dishKind);

} // namespace zestova
