/*
 * Cooks side items on a row of spots and lets the player drag the cooked ones to customers. The
 * machine's timer drives only its busy look, while each item counts its own cooking time from the
 * moment it is created. A spot and its share of the side-order count stay taken until a customer
 * accepts the item.
 */
#include "kitchen/service/drag/side_orders.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/tap_area.h"
#include "level/customers/customer_controller.h"
#include "level/level_state.h"

namespace zestova::drag {

void SideOrderHandler::OnPress() {
  if (!Shared<LevelState>().sideOrderInfo.at(0).CanCreate) return;
  // With presses at 0 and 5 seconds the machine looks busy until 13, though the first item is
  // cooked at 8.
  currentTimer_ = 0;
  parts_.busyLook->Show();
  PlaceSideOrder();
}

void SideOrderHandler::OnFrame() {
  currentTimer_ += Time().delta;
  if (currentTimer_ >= cookingTime) parts_.busyLook->Hide();
}

void SideOrderHandler::PlaceSideOrder() {
  for (int index = 0; index < std::ssize(parts_.sideOrderPlacements); ++index) {
    SideOrderPlacementHandler& spot = *parts_.sideOrderPlacements[index];
    // The exchange tests the spot and claims it in one step; a spot that was already taken stays
    // taken.
    if (!std::exchange(spot.isSideOrderSpotEmpty, false)) continue;

    Take(Shared<LevelState>().sideOrderInfo.at(0));
    Object& item = spot.Self().AddChild(std::to_string(index));
    item.tag = tag::kSideOrder;
    item.Add<Image>(parts_.sideSprite).SetEnabled(false);
    item.Add<TapArea>();
    item.Add<SideOrderCookHandler>();
    return;
  }
}

void SideOrderCookHandler::OnFrame() {
  currentTimer_ += Time().delta;
  if (currentTimer_ < SideOrderHandler::cookingTime) return;
  isSideOrderCooked = true;
  Self().Require<Image>().SetEnabled(true);
}

void SideOrderCookHandler::OnDropped() {
  CustomerController* customer = CustomerBeneath();
  if (!customer || !customer->ReceiveSideOrder()) return;
  Free(Shared<LevelState>().sideOrderInfo.at(0));
  // The item is a child of its spot, which is how it finds the flag to give back.
  Self().GetInParents<SideOrderPlacementHandler>()->isSideOrderSpotEmpty = true;
  Self().Destroy();
}

} // namespace zestova::drag
