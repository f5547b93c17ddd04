#pragma once

#include "kitchen/line/cooking_timer.h"

#include <string>

namespace zestova {

/// The timer of the item on a ware. Showing the item's object starts it raw; it cooks, and burns if it is left.
class IngredientsCookHandler : public CookingTimer {
public:
  IngredientsCookHandler(int kind, const Parts& parts) : CookingTimer(parts), dishKind(kind) {}

  const int dishKind;
  /// A decoration of the item, such as a lid, shown when it begins to cook and hidden when it goes to a plate. Most
  /// kitchens have none.
  Handle<Object> pappa;

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

private:
  Routine WaitForBurningBooster();
  Routine WaitForFastCookBooster();
  void RunBurningTimer();
  void BecomeCooked();
  void BecomeBurned();

  struct {
    std::string raw, cooked, burned;
  } looks_;
};

} // namespace zestova
