#pragma once

#include "kitchen/line/cooking_timer.h"

namespace zestova {

/// The timer of a pizzeria tray. It sits beside the tray, which enables it for as long as it is in an oven.
/// Pizza and lasagne bake equally long, and nothing ever burns with the burn-proof pan.
class IngredientsCookHandler_3 : public CookingTimer {
public:
  explicit IngredientsCookHandler_3(const Parts& parts) : CookingTimer(parts) {}

  void OnEnabled() override;
  /// A tray's first bake does not burn if it begins during the tutorial.
  void OnStarted() override;
  void OnFrame() override;

private:
  void RunTimers();
  void BecomeBaked();
  void BecomeBurned();
};

} // namespace zestova
