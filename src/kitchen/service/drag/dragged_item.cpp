/*
 * Lets an object follow the pointer from press to release and then return to where it lay, with
 * hooks for derived classes at both ends.
 */
#include "kitchen/service/drag/dragged_item.h"

#include "engine/behaviour.h"
#include "engine/input/input.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/seats.h"
#include "level/world_layers.h"

namespace zestova::drag {

void DraggedItem::OnPress() {
  // A second press during a drag must not overwrite the place to return to.
  if (dragged_ || !CanBeDragged()) return;
  dragged_ = true;
  initialPosition_ = Self().position;
  Self().layer = layer::kFlyingDishes;
  OnPickedUp();
}

void DraggedItem::OnAnimate() {
  if (dragged_) Self().SetGlobalPosition(Game().Input().PointerInWorld());
}

void DraggedItem::OnRelease() {
  if (!std::exchange(dragged_, false)) return;
  // The pointer may have moved since the last frame, and OnDropped judges by the final position.
  // The way back therefore comes after it.
  Self().SetGlobalPosition(Game().Input().PointerInWorld());
  OnDropped();
  Self().position = initialPosition_;
  Self().layer.reset();
}

CustomerController* DraggedItem::CustomerBeneath() const {
  constexpr Rect kAroundSeat{ArtStep(-310, 50), ArtStep(120, -400)};
  // Where the areas around two seats overlap, the first customer in the list is chosen.
  for (CustomerController* customer : CustomersInPlay(Game())) {
    if (customer->isOnSeat && kAroundSeat.Contains(Self().GlobalPosition() - kSeatPositions[customer->mySeat])) {
      return customer;
    }
  }
  return nullptr;
}

} // namespace zestova::drag
