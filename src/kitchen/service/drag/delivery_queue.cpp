/*
 * Takes dropped ingredients in order, sends each to the next slot of the plate, and reports to the
 * level state every frame whether there is room.
 */
#include "kitchen/service/drag/delivery_queue.h"

#include "engine/behaviour.h"
#include "level/level_state.h"
#include "level/movers/product_mover.h"
#include "level/world_layers.h"

namespace zestova {

void DeliveryQueue::Offer(ProductMover& item) {
  Object& object = item.Self();
  if (IsFull() || !Self().ToSpace()(Self().Bounds()).Contains(object.GlobalPosition())) return object.Destroy();

  constexpr float kSettleSeconds = 0.15f;
  object.layer = layer::kStations + 1;
  // The count before the item is added is the index of its slot: the third item finds two and gets
  // slot 2.
  MoveTo(object, Self().GlobalPosition() + slots_[items_.size()], kSettleSeconds);
  items_.emplace_back(item);
}

void DeliveryQueue::Clear() {
  // Empties the list as well, so the next item starts at slot 0.
  for (const Handle<ProductMover>& item : std::exchange(items_, {})) item->Self().Destroy();
}

std::vector<int> DeliveryQueue::Contents() const {
  std::vector<int> sources;
  for (const Handle<ProductMover>& item : items_) sources.push_back(item->factoryID);
  return sources;
}

void DeliveryQueue::OnFrame() {
  Shared<LevelState>().deliveryQueueIsFull = IsFull();
}

} // namespace zestova
