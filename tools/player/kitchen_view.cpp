/*
 * Reads the running kitchen into a plain KitchenView, from which the next tap is chosen. Glance
 * takes the level's restrictions, the bubbles and both cooking lines first, then adds the
 * toppings, the service stations and the coins. Stations that are not open become null, and
 * plates, glasses or coins that are hidden are left out, so whoever uses the view need not ask
 * about visibility again.
 */
#include "player/kitchen_view.h"

#include "data/generator/target_handler.h"
#include "engine/scene/run.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/line/tray.h"
#include "kitchen/line/tray_oven_timer.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/level_state.h"

#include <algorithm>

namespace zestova {
namespace {

using Stage = KitchenView::Stage;

/// A station that a later level opens is hidden or faded.
Object* IfOpen(const Handle<Object>& station) {
  // A station that is still fading in counts as closed until its alpha is exactly 1.
  return station && station->IsShown() && station->alpha == 1 ? station.Get() : nullptr;
}

std::vector<KitchenView::Order> ReadBubbles(const Run& run) {
  std::vector<KitchenView::Order> orders;
  for (const CustomerController* customer : CustomersInPlay(run)) {
    if (!customer->isOnSeat) continue;
    // Capped at 1, the limit with which the cook asks for all orders. Every icon of a bubble
    // becomes an order of its own with the same patience.
    const float patience = std::min(customer->currentCustomerPatience / customer->customerPatience, 1.f);
    for (const std::string& code : customer->customerOrder) orders.push_back({code, patience});
  }
  // Stable, so that equal patience keeps the order of the customers and of the icons within a
  // bubble.
  std::ranges::stable_sort(orders, {}, &KitchenView::Order::patience);
  return orders;
}

Stage StageOf(const DishHolder& plate) {
  // The order of these tests matters: a plate on its way out is Away whatever it still carries,
  // and the tray is looked up only once the simple stages are ruled out.
  if (plate.delivered) return Stage::Away;
  if (plate.isEmpty()) return Stage::Empty;
  if (plate.haveIng1()) return Stage::Base;
  if (plate.readyToServe) return Stage::Ready;

  const auto& tray = plate.Self().Require<IngredientTapHandler_3>();
  if (tray.isMealOutOfOven) return Stage::Unbaked;
  // Asked before isDishCooked, so that a burned dish never passes for a baked one.
  if (tray.OvenTimer().isDishBurned) return Stage::Burned;
  return tray.OvenTimer().isDishCooked ? Stage::Baked : Stage::InOven;
}

KitchenView::Line ReadLine(const OpenKitchen& kitchen, int dishKind) {
  // Source numbers start at 1 and the array at 0, hence the subtraction.
  KitchenView::Line line{IfOpen(kitchen.sources[BaseSourceOf(dishKind) - 1]),
                         IfOpen(kitchen.sources[RawSourceOf(dishKind) - 1])};
  for (const Handle<DishHolder>& plate : kitchen.plates[dishKind]) {
    if (!plate->Self().IsShown()) continue;
    line.plates.push_back({&plate->Self(), StageOf(*plate), plate->productCode, plate->IsOpenToToppings()});
  }
  for (const Handle<CookingWareHandler>& ware : kitchen.wares[dishKind]) {
    // Must come before the check of the item, which skips a ware that has nothing on show.
    if (ware->IsFree()) ++line.freeWares;
    const IngredientsCookHandler* item = ware->parts.item.Get();
    if (!item || !item->Self().IsShown()) continue;
    // Burning is only looked at on a cooked item; one that is not cooked yet counts as cooking.
    if (item->isDishCooked) {
      (item->isDishBurned ? line.burned : line.cooked).push_back(&item->Self());
    } else {
      ++line.cooking;
    }
  }
  return line;
}

void ReadService(Run& run, const OpenKitchen& kitchen, KitchenView& view) {
  for (const Handle<DrinkTapHandler>& glass : kitchen.glasses) {
    // A glass that is full but still moving is left out until it comes to rest.
    if (glass->Self().IsShown() && glass->isDrinkReady && !glass->isDrinkMoving)
      view.fullGlasses.push_back(&glass->Self());
  }
  for (const Handle<SideOrderTapHandler>& slot : kitchen.sideSlots) {
    if (slot->state == SideOrderTapHandler::State::Ready) view.readySides.push_back(&slot->Self());
  }
  const SideOrderHandler& machine = *kitchen.sideMachine;
  const bool hasRoom = run.Shared<LevelState>().sideOrderInfo.at(0).CanCreate;
  if (machine.IsUnlocked() && hasRoom && !machine.didUserPlaceSideOrder) view.sideMachine = IfOpen(machine.Self());
}

} // namespace

KitchenView Glance(Run& run) {
  const OpenKitchen& kitchen = run.Shared<OpenKitchen>();
  KitchenView view{.bakesOnTrays = kitchen.restaurant == kPizzeria,
                   .forbidsTrash = run.Shared<TargetHandler>().trash != TargetHandler::kNone,
                   .forbidsBurning = run.Shared<TargetHandler>().burn != TargetHandler::kNone,
                   .orders = ReadBubbles(run),
                   .lines = {ReadLine(kitchen, 0), ReadLine(kitchen, 1)}};
  // Each topping keeps its position, with null for a closed one, because the cook finds topping 3
  // at index 2. The array has four places, so the kitchen must not have more.
  std::ranges::transform(kitchen.toppings, view.toppings.begin(), IfOpen);
  ReadService(run, kitchen, view);
  for (Object* pile : run.World().Require("CoinsHolder").Children()) {
    if (pile->IsShown()) view.coinPiles.push_back(pile);
  }
  return view;
}

} // namespace zestova
