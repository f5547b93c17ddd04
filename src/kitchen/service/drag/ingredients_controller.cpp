/*
 * Turns a press on a source into one loose ingredient under the pointer, which is offered to the
 * delivery queue when it is dropped. All sources share one HeldItem flag, so while an item is in
 * hand no other source makes one. Each source also has its own pause, kept by canCreate.
 */
#include "kitchen/service/drag/ingredients_controller.h"

#include "data/audio/sfx_player.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/input.h"
#include "kitchen/service/drag/delivery_queue.h"
#include "level/level_state.h"
#include "level/movers/product_mover.h"
#include "level/world_layers.h"

namespace zestova {

IngredientsController::IngredientsController(std::vector<ItemTemplate> templates, int id, DeliveryQueue& queue)
    : ingredientsArray_(std::move(templates)), factoryID_(id), queue_(queue) {}

void IngredientsController::OnCreated() {
  Shared<HeldItem>().itemIsInHand = false;
}

void IngredientsController::OnPress() {
  if (!Shared<HeldItem>().itemIsInHand) createIngredient();
}

void IngredientsController::OnFrame() {
  // The flag follows the pointer and not the item, so letting go anywhere frees the hand.
  if (!Game().Input().PointerHeld()) Shared<HeldItem>().itemIsInHand = false;
}

void IngredientsController::createIngredient() {
  const LevelState& level = Shared<LevelState>();
  // A refused press leaves both the hand and the pause untouched.
  if (!canCreate || level.gameIsFinished || level.deliveryQueueIsFull) return;

  // Ids start at 1, so id 3 reads element 2. An id of 0 or one past the list makes at() throw.
  const ItemTemplate& original = ingredientsArray_.at(factoryID_ - 1);
  Object& item = Game().World().AddChild(original.name, Self().GlobalPosition());
  item.tag = DeliveryQueue::kItemTag;
  item.layer = layer::kFlyingDishes;
  item.scale = Vec2(original.scale);
  item.Add<Image>(original.sprite);
  auto& mover = item.Add<ProductMover>();
  mover.factoryID = factoryID_;
  mover.dropped.Connect(*queue_, [queue = queue_, &mover] { queue->Offer(mover); });
  // The item wakes only once its tag, picture, id and drop connection are in place.
  item.Wake();

  PlayUnlessBusy(Self(), itemPick);

  canCreate = false;
  Shared<HeldItem>().itemIsInHand = true;
  Start(reactivate());
}

Routine IngredientsController::reactivate() {
  co_await Seconds(delayTime);
  canCreate = true;
}

} // namespace zestova
