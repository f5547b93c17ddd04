#pragma once

#include "kitchen/line/cooking_timer.h"

namespace zestova {

/// The timer of the item on a ware. Showing the item's object starts it raw; it cooks, and burns if it is left.
class IngredientsCookHandler : public CookingTimer {
public:
  IngredientsCookHandler(int kind, const Parts& parts) : CookingTimer(parts), dishKind(kind) {}

  const int dishKind;

  void OnEnabled() override;
  void OnFrame() override;

private:
  Routine WaitForBurningBooster();
  Routine WaitForFastCookBooster();
  void RunBurningTimer();
  void BecomeCooked();
  void BecomeBurned();
  void ShowFood(std::string_view state);
};

} // namespace zestova
