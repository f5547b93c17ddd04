/*
 * Runs a pizzeria tray from base and filling through the oven to a customer or the bin. The tray
 * itself moves onto the oven and back, and isMealOutOfOven, readyToServe and the oven timer's
 * flags decide what a tap does and which picture shows. The timer is enabled on loading, reports
 * through MealBaked(), and is disabled when the meal is taken out or thrown away burned. Serving
 * and binning both free the slots before they wait and end in ResetToInitialstate().
 */
#include "kitchen/line/tray.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/tap_area.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/pizzeria_hints.h"
#include "kitchen/line/tray_oven_timer.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

#include <algorithm>

namespace zestova {
namespace {

/// A tenth of the dish's size: the dishes on the trays are drawn as large as on any plate, and a hundredth would not
/// show.
constexpr Punch kDishPunch{0.1f};
constexpr float kInFrontOfOven = 0.001f;

} // namespace

IngredientTapHandler_3::IngredientTapHandler_3(int dishKind, Image& tray, Image& dish,
                                               IngredientsCookHandler_3& ovenTimer)
    : DishHolder(dishKind, dish), tray_(tray), ovenTimer_(ovenTimer) {}

const IngredientsCookHandler_3& IngredientTapHandler_3::OvenTimer() const {
  return *ovenTimer_;
}

void IngredientTapHandler_3::OnStarted() {
  // Kept because LoadIntoOven() overwrites both the position and the tap area with the oven's.
  homePosition_ = Self().position;
  homeTapArea_ = Self().Require<TapArea>().Area();
}

void IngredientTapHandler_3::PutBase() {
  deliveryItemsContent.push_back(BaseSourceOf(dishKind_));
  ShowDish();
  Wobble(kDishPunch);
}

void IngredientTapHandler_3::PutFilling() {
  deliveryItemsContent.push_back(RawSourceOf(dishKind_));
  // Naming the product is what makes the tray ready for the oven, as isDishPreperationComplete()
  // looks at productCode alone.
  productCode = PlainDishCode(Restaurant(), dishKind_);
  ShowDish();
  Wobble(kDishPunch);
}

bool IngredientTapHandler_3::IsOpenToToppings() const {
  // For a pizza the comparison holds before it is taken out baked (false == false), for a lasagne
  // only afterwards (true == true).
  return isMealOutOfOven && !delivered && isMealReady() == (dishKind_ == kAppetizer);
}

void IngredientTapHandler_3::MealBaked() {
  // Counted on baking, whether the dish is later served or binned; the appetizer's counter rises
  // only in MoveDishToCustomer().
  if (productCode == "MD2") Prefs().Add(SharedPreferences::AC_PizzaMain, 1);
  ShowDish();
}

void IngredientTapHandler_3::ShowDish() {
  // In the oven a lasagne sits in a baking dish, which its pictures include.
  const bool inBakingDish = dishKind_ == kAppetizer && !isMealOutOfOven;
  // The timer's flag covers a baked meal that is still in the oven, readyToServe one that has been
  // taken out.
  const bool baked = isMealReady() || ovenTimer_->isDishCooked;
  tray_->SetEnabled(!inBakingDish);
  dish_->color = kWhite;
  if (isEmpty()) {
    dish_->SetSprite("");
  } else if (haveIng1()) {
    Dress(*dish_, fmt::format("base-{}", RoleOfKind(dishKind_)));
  } else if (inBakingDish) {
    Dress(*dish_, baked ? "appetizer-cooked" : "appetizer-raw");
  } else {
    Dress(*dish_, (baked ? "dish-" : "raw-") + productCode);
  }
}

void IngredientTapHandler_3::OnPress() {
  if (isDishPreperationComplete() && !delivered && !ovenTimer_->isDishCooking) placeServingPlate();
}

void IngredientTapHandler_3::placeServingPlate() {
  PlaySfx(*this, Sound::IngCookedTap);
  // The order of these tests matters: a meal taken out of the oven has both readyToServe and
  // isMealOutOfOven set, and would be loaded again if the second were tested first. A burned meal
  // is caught before TakeOutOfOven() could make it servable.
  if (isMealReady()) {
    Serve();
  } else if (isMealOutOfOven) {
    LoadIntoOven();
  } else if (ovenTimer_->isDishBurned) {
    TapBurnedMeal();
  } else {
    TakeOutOfOven();
  }
}

void IngredientTapHandler_3::Serve() {
  Log("This is when Dish is ready to serve to customers");
  if (CustomerController* customer = ChooseCustomer(Game(), productCode)) {
    Log("Delivered to customer");
    if (HandTo(*customer)) Start(MoveDishToCustomer(customer->ServingPoint()));
  } else if (IsDoubleTap()) {
    Start(MoveToTrash());
  }
}

void IngredientTapHandler_3::TapBurnedMeal() {
  // From 0, the first tap only raises the count to 1; the second makes it 2 and throws the meal
  // away.
  if (++dishTaps_ < 2) return;
  ovenTimer_->ware->SetEmpty(true);
  // The oven and its dials may go to another tray before this one is home.
  ovenTimer_->SetEnabled(false);
  Start(MoveToTrash());
}

bool IngredientTapHandler_3::AwaitsToppingHint() const {
  // Holds a pizza back from the oven while a tutorial hint for one of its toppings is armed, since
  // it takes no toppings once it is in there.
  return dishKind_ == kMainDish && std::ranges::any_of(kToppingHints, [this](const ToppingHint& hint) {
           return hint.dishKind == kMainDish && hint.IsArmed(Tutorial());
         });
}

int IngredientTapHandler_3::GetEmptyOven() const {
  return FirstFreeWare(Game(), dishKind_);
}

void IngredientTapHandler_3::LoadIntoOven() {
  if (Tutorial().ismainTut && !AdvanceTutorialFrom({pizzeria_step::kBakePizza, pizzeria_step::kBakeLasagne})) return;
  if (AwaitsToppingHint()) return;
  const int index = GetEmptyOven();
  // No oven is free: nothing has changed on the tray yet, so a later tap can try again.
  if (index < 0) return;

  CookingWareHandler& oven = *Kitchen().wares[dishKind_][index];
  oven.SetEmpty(false);
  Prefs().SetInt(SharedPreferences::ActiveStoveID, index);
  Prefs().SetInt(SharedPreferences::ActiveDishID, RawSourceOf(dishKind_));
  // The tray is drawn just in front of the oven and takes over its tap area, so a tap on the oven
  // reaches the meal inside.
  Self().position = oven.Self().position - Vec3(0, 0, kInFrontOfOven);
  Self().Require<TapArea>().area = oven.Self().Require<TapArea>().Area();
  isMealOutOfOven = false;
  // Must be set before the timer is enabled, as its OnFrame() goes straight to the dials of this
  // ware.
  ovenTimer_->ware = oven;
  ovenTimer_->SetEnabled(true);
  ShowDish();
}

void IngredientTapHandler_3::TakeOutOfOven() {
  if (Tutorial().ismainTut && !AdvanceTutorialFrom({pizzeria_step::kTakeOutPizza, pizzeria_step::kTakeOutLasagne}))
    return;
  if (Tutorial().isLasagneaTut) Tutorial().isCustomerOnSeat.Emit();
  readyToServe = true;
  ovenTimer_->ware->SetEmpty(true);
  ovenTimer_->SetEnabled(false);
  // Comes before ShowDish(), which would otherwise still draw a lasagne in its baking dish and
  // hide the tray.
  resetPosition();
  ShowDish();
  if (dishKind_ == kMainDish) Wobble(kDishPunch);
}

Routine IngredientTapHandler_3::MoveDishToCustomer(Vec2 servingPoint) {
  FreeSlots();
  if (dishKind_ == kAppetizer) Prefs().Add(SharedPreferences::AC_PizzaApptizer, 1);
  Fly(dish_->Self(), servingPoint, 0.5f);
  if (Tutorial().ismainTut) {
    if (Tutorial().tutorialID == pizzeria_step::kServeLasagne) RecordTutorialStep(pizzeria_step::kLasagneRunDone);
    if (Tutorial().tutorialID == pizzeria_step::kServePizza) RecordFirstTutorial();
    Tutorial().disableAll.Emit();
  }
  // As long as the flight above, so that the dish is not sent home before it lands.
  co_await Seconds(0.5f);
  ResetToInitialstate();
}

Routine IngredientTapHandler_3::MoveToTrash() {
  delivered = true;
  FreeSlots();
  FlyToBin(0.45f);
  co_await Seconds(0.3f);
  DropInBin();
  ResetToInitialstate();
  CountTrashedDish();
  Log("Product thrown in bin.");
}

void IngredientTapHandler_3::FreeSlots() {
  // A tray holds two slots, one for the base and one for the filling, and both must be given back.
  Free(SlotRecord(BaseSourceOf(dishKind_)));
  Free(SlotRecord(RawSourceOf(dishKind_)));
}

void IngredientTapHandler_3::ResetToInitialstate() {
  dishTaps_ = 0;
  // A burned meal goes to the bin straight from the oven without passing TakeOutOfOven(), so the
  // tray has to be brought home here too.
  resetPosition();
  Clear();
}

void IngredientTapHandler_3::resetPosition() {
  isMealOutOfOven = true;
  Self().position = homePosition_;
  Self().Require<TapArea>().area = homeTapArea_;
}

} // namespace zestova
