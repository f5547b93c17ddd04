#include "sidegame/order_board/order_generator.h"

#include "engine/behaviour.h"
#include "sidegame/order_board/mini_game.h"

namespace zestova::sidegame {

void OrderGenerator::StartOrderGeneration(bool ClearLists) {
  if (ClearLists) Self().DestroyChildren();
  const int count = Rng().Range(2, 4);
  FinalOrderNumbers.clear();
  for (int index = 0; index < count; ++index) {
    FinalOrderNumbers.push_back(Rng().Range(1, kDishes + 1));
    AddOrderedDish(Self(), FinalOrderNumbers.back(), index, count);
  }
  Start(AddOrderQueue());
}

Routine OrderGenerator::AddOrderQueue() {
  co_await Until([this] { return Instance<MiniGame>()->OrderInQueue.empty(); });
  Instance<MiniGame>()->AddOrderinQueue(FinalOrderNumbers);
  Instance<MiniGame>()->CustomerOrderMenu = Self();
}

} // namespace zestova::sidegame
