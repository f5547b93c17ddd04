/*
 * Takes a plate from its base or cooked item to a customer or the bin. A tap runs OnPress() and
 * then PlaceServingPlate(), which starts one of two routines: serving if a customer wants the
 * dish, binning if nobody does and the tap was a double one. Both routines free the slots before
 * they wait and call Clear() once the waiting is over. Differences between kitchens come from
 * PlateRulesOf(), except for the Steak House, which is tested for directly.
 */
#include "kitchen/line/plate_tap_handler.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/plate_rules.h"
#include "kitchen/open_kitchen.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

constexpr int kSteakItem = 2;

} // namespace

void PlateTapHandler::PutBase() {
  deliveryItemsContent.push_back(BaseSourceOf(dishKind_));
  ShowDish();
  Wobble(PlateRulesOf(Restaurant()).basePunch);
}

void PlateTapHandler::PutCookedItem() {
  if (Restaurant() == kSteakHouse) {
    deliveryItemsContent = {kSteakItem};
  } else {
    // Replaces the list instead of adding to it, so a base laid down by PutBase() is not listed
    // twice: {base} becomes {base, raw}.
    deliveryItemsContent = {BaseSourceOf(dishKind_), RawSourceOf(dishKind_)};
  }
  // ShowDish() reads both productCode and readyToServe, so they are set before it; otherwise the
  // plate would still show its base.
  productCode = PlainDishCode(Restaurant(), dishKind_);
  readyToServe = true;
  ShowDish();
  Wobble(PlateRulesOf(Restaurant()).dishPunch);
}

void PlateTapHandler::ShowDish() {
  dish_->SetEnabled(true);
  if (readyToServe) {
    Dress(*dish_, "dish-" + productCode);
  } else {
    Dress(*dish_, fmt::format("{}-{}", isEmpty() ? "plate" : "base", RoleOfKind(dishKind_)));
  }
}

void PlateTapHandler::OnPress() {
  if (delivered) return;
  // With no customers in play a finished dish can be neither served nor thrown away, since both go
  // through PlaceServingPlate().
  const bool canServe = readyToServe && !CustomersInPlay(Game()).empty();
  if (canServe || Restaurant() != kSteakHouse) PlaySfx(*this, Sound::IngCookedTap);
  if (canServe) PlaceServingPlate();
}

void PlateTapHandler::PlaceServingPlate() {
  CustomerController* customer = ChooseCustomer(Game(), productCode);
  if (!customer) {
    Log("Nobody wants {}", productCode);
    // Asked only when nobody wants the dish, so tapping a wanted one twice does not bin it.
    if (IsDoubleTap()) Start(MoveToTrash());
    return;
  }
  if (PlateRulesOf(Restaurant()).serveForgetsTaps) dishTaps_ = 0;
  if (HandTo(*customer)) Start(MoveDishToCustomer(customer->ServingPoint()));
}

Routine PlateTapHandler::MoveDishToCustomer(Vec2 servingPoint) {
  const PlateRules& rules = PlateRulesOf(Restaurant());
  Log("Serving {}", productCode);
  FreeSlots();
  CountServedDish();
  Fly(dish_->Self(), servingPoint, rules.serveSeconds);
  if (rules.endsTutorialAtOnce) EndTutorialRun();
  co_await Seconds(rules.serveSeconds);
  if (!rules.endsTutorialAtOnce) EndTutorialRun();
  Clear();
  if (rules.customerKeepsPlate) dish_->SetEnabled(false);
}

Routine PlateTapHandler::MoveToTrash() {
  if (Tutorial().isTutorialActive && Restaurant() != kSteakHouse) co_return;
  const PlateRules& rules = PlateRulesOf(Restaurant());
  Log("Throwing {} away", productCode);
  // Set before the first wait, so that further taps and toppings are refused while the dish is on
  // its way.
  delivered = true;
  FreeSlots();
  CountTrashedDish();
  if (!rules.trashesAtOnce) {
    // With the default rules the bin sounds after 0.15 s and the plate is cleared 0.3 s later,
    // 0.45 s in all.
    FlyToBin(0.3f);
    co_await Seconds(rules.secondsToBin);
    DropInBin();
    // ShowDish() would still draw the finished dish here, as readyToServe stays set until the
    // plate is cleared, so the bare plate is put on directly.
    Dress(*dish_, fmt::format("plate-{}", RoleOfKind(dishKind_)));
    if (rules.secondsInBin > 0) co_await Seconds(rules.secondsInBin);
  }
  Clear();
}

void PlateTapHandler::FreeSlots() {
  Free(SlotRecord(BaseSourceOf(dishKind_)));
  if (Restaurant() == kSteakHouse) Free(SlotRecord(BaseSourceOf(kAppetizer)));
}

void PlateTapHandler::CountServedDish() {
  const ServeCounter& counter = PlateRulesOf(Restaurant()).counters[dishKind_];
  if (!counter.key.empty() && (counter.code.empty() || counter.code == productCode)) Prefs().Add(counter.key, 1);
}

void PlateTapHandler::EndTutorialRun() {
  if (!Tutorial().isTutorialActive) return;
  if (Restaurant() == kSteakHouse) {
    AdvanceTutorialFrom({onboarding::kServeSteak});
    return;
  }
  // Neither step has to match: disableAll is emitted at the end of any serving during the tutorial
  // outside the Steak House.
  if (Tutorial().tutorialID == kitchen_step::kServeMain) RecordFirstTutorial();
  if (Tutorial().tutorialID == kitchen_step::kServeAppetizer) RecordTutorialStep(kitchen_step::kServeAppetizer);
  Tutorial().disableAll.Emit();
}

} // namespace zestova
