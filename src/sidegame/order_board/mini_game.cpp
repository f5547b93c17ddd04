/*
 * Keeps the order in play and checks served dishes against it, slot by slot. An order arrives
 * through `AddOrderinQueue`, and `AddOrder` then fills its slots from the first to the last. A
 * wrong dish empties the queue, and the generator's routine waits for just that before it hands
 * over the next order.
 */
#include "sidegame/order_board/mini_game.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "sidegame/order_board/order_generator.h"
#include "sidegame/order_board/order_handlers.h"

#include <algorithm>

namespace zestova::sidegame {

std::string DishSprite(int dish) {
  // Dishes count from 1, so dish 1 is entry 0. A number outside 1 to 8 makes `at` throw.
  constexpr std::array<const char*, kDishes> kOrderImages{"burger", "side-1",        "side-2",       "side-3",
                                                          "side-4", "ingredient-10", "ingredient-8", "ingredient-5"};
  return std::string("diner/") + kOrderImages.at(dish - 1);
}

MiniGame::MiniGame(Object& twoDishLayouts, Object& threeDishLayouts)
    : TwoOrderCombinations(twoDishLayouts), ThreeOrderCombinations(threeDishLayouts) {}

Object& MiniGame::ActiveLayout() const {
  return (OrderInQueue.size() == 2 ? TwoOrderCombinations : ThreeOrderCombinations)->Child(CurrentActiveLayoutNumber);
}

void MiniGame::AddOrderinQueue(std::vector<int> order) {
  for (int layout = 0; layout < kLayouts; ++layout) {
    TwoOrderCombinations->Child(layout).Hide();
    ThreeOrderCombinations->Child(layout).Hide();
  }
  OrderInQueue = std::move(order);
  CheckOrderCompleted.assign(OrderInQueue.size(), false);
  ReadyToTakeOrder = false;
  CurrentActiveLayoutNumber = Rng().Range(0, kLayouts);
  for (Object* slot : ActiveLayout().Show().Children()) slot->Require<Image>().SetEnabled(false);
  // Ends the wait begun for the previous order, so that a single `SetOrderTaking` watches the
  // queue.
  StopRoutines();
  Start(SetOrderTaking());
}

Routine MiniGame::SetOrderTaking() {
  co_await Until([this] { return OrderInQueue.empty(); });
  ReadyToTakeOrder = true;
}

void MiniGame::AddOrder(int orderID) {
  // The count of right dishes is also the next slot: {true, false, false} gives slot 1. Once the
  // order is complete, or a wrong dish has emptied the queue, the count is no longer below the
  // size and the tap is dropped.
  const int slot = int(std::ranges::count(CheckOrderCompleted, true));
  if (slot >= std::ssize(OrderInQueue)) return;
  const bool right = orderID == OrderInQueue[slot];
  CustomerOrderMenu->Child(slot).Require<CustomerOrder>().OrderStatus->SetSprite(right ? "ui/tick" : "ui/cross");
  LogError("{}", right ? "CorrectOrder" : "WrongOrder");
  if (right) {
    Image& picture = ActiveLayout().Child(slot).Require<Image>();
    picture.SetSprite(DishSprite(orderID));
    picture.SetEnabled(true);
    CheckOrderCompleted[slot] = true;
  } else {
    OrderInQueue.clear();
    // The cross is seen for a moment before the new order replaces it.
    After(0.4f, [this] { CustomerOrderMenu->Require<OrderGenerator>().StartOrderGeneration(true); });
  }
}

} // namespace zestova::sidegame
