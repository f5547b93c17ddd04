#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova::sidegame {

inline constexpr int kDishes = 8, kLayouts = 4;
std::string DishSprite(int dish);

/// A prototype of serving dishes in the order asked for, on the developer screen "OrderBoard". A right dish fills its
/// slot, and a wrong one brings a new order. Reached by `Instance<MiniGame>()`.
class MiniGame : public Component {
public:
  /// Each holds four layouts, with one picture child for each slot.
  MiniGame(Object& twoDishLayouts, Object& threeDishLayouts);

  std::vector<int> OrderInQueue;
  std::vector<bool> CheckOrderCompleted;
  bool ReadyToTakeOrder = true;
  int CurrentActiveLayoutNumber = 0;
  /// The order source: one child for each dish, whose first child is its tick or cross.
  Handle<Object> CustomerOrderMenu;

  void AddOrderinQueue(std::vector<int> order);
  /// A served dish.
  void AddOrder(int orderID);

private:
  Routine SetOrderTaking();
  Object& ActiveLayout() const;

  Handle<Object> TwoOrderCombinations, ThreeOrderCombinations;
};

void BuildOrderBoardScreen(Run& run);

} // namespace zestova::sidegame
