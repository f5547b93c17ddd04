/*
 * Draws an order of two or three dishes as text, reads it back into numbers and shows the dishes.
 * A routine passes the numbers to `MiniGame` as soon as its queue is empty.
 */
#include "sidegame/order_board/order_generator.h"

#include "engine/behaviour.h"
#include "sidegame/order_board/mini_game.h"

#include <sstream>

namespace zestova::sidegame {

void OrderGenerator::StartOrderGeneration(bool ClearLists) {
  if (ClearLists) {
    Self().DestroyChildren();
    TwoOrders.clear();
    ThreeOrders.clear();
  }
  const int count = Rng().Range(2, 4);
  std::string order;
  // Dishes may repeat. Drawing 3 and then 5 gives "3,5", which `FinalizeOrder` splits at the
  // comma.
  for (int index = 0; index < count; ++index) order += Key(index == 0 ? "" : ",", Rng().Range(1, kDishes + 1));
  std::vector<std::string>& orders = count == 2 ? TwoOrders : ThreeOrders;
  orders.push_back(order);
  // The front of the list is what gets read, so the order just added is shown only if its list was
  // empty before.
  FinalizeOrder(orders);
  Start(AddOrderQueue());
  for (int index = 0; index < count; ++index) AddOrderedDish(Self(), FinalOrderNumbers[index], index, count);
}

void OrderGenerator::FinalizeOrder(const std::vector<std::string>& FinalString) {
  FinalOrderNumbers.clear();
  std::istringstream dishes(FinalString.front());
  for (std::string dish; std::getline(dishes, dish, ',');) FinalOrderNumbers.push_back(std::stoi(dish));
}

Routine OrderGenerator::AddOrderQueue() {
  co_await Until([this] { return Instance<MiniGame>()->OrderInQueue.empty(); });
  Instance<MiniGame>()->AddOrderinQueue(FinalOrderNumbers);
  Instance<MiniGame>()->CustomerOrderMenu = Self();
}

} // namespace zestova::sidegame
