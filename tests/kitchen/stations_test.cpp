/*
 * Runs kitchen levels and checks their stations: wares, plates, bin, side machine, glasses and
 * heater. A test picks a restaurant with Choose, sets what it needs of orders, level or upgrades,
 * and then calls Begin; changes made after Begin test how a running level reacts. Many waits end
 * just before or after a deadline, so their lengths are part of the rule being checked. Results
 * are read from the live station objects, the preferences and the level state.
 */
#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "engine/audio/audio_source.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "kitchen/line/cooking_timer.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "level/tutorial_state.h"
#include "support/kitchen_level.h"

#include <algorithm>

namespace zestova {
namespace {

using Stations = KitchenLevel;
using SideState = SideOrderTapHandler::State;

class ItemInFlight : public KitchenLevel, public testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(ItemInFlight, IsNeitherServedAgainNorTrashedNorTopped) {
  const auto& [restaurantId, code] = GetParam();
  Choose(restaurantId);
  orders = {code, code};
  Begin();
  const Component& item = Make(code);
  const CustomerController& first = Seated(0);
  const CustomerController& second = Seated(1);

  DoubleTap(item);
  // The first double tap sends the item off; the second reaches it in flight and must change
  // nothing.
  DoubleTap(item);
  for (const auto& topping : Kitchen().toppings) {
    if (topping) Press(*topping);
  }
  if (const auto* plate = item.Self().Get<DishHolder>()) {
    EXPECT_EQ(plate->productCode, code);
  }
  Wait(1);

  // One item was made for two equal orders, so the second customer still waits, and nothing counts
  // as trash.
  EXPECT_FALSE(first.Owes(code));
  EXPECT_TRUE(second.Owes(code));
  EXPECT_EQ(Prefs().GetInt("TrashedDishes"), 0);
  EXPECT_EQ(State().sideOrderInfo[0].CurrentCount, 0);
  ExpectKitchenIsClear();
}

const std::pair<int, std::string> kFlights[]{{6, "CD1"}, {1, "M"}, {3, "A"}, {6, "D"}, {6, "S"}, {7, "S"}};
INSTANTIATE_TEST_SUITE_P(Kitchens, ItemInFlight, testing::ValuesIn(kFlights));

TEST_F(Stations, OnlyTwoQuickTapsThrowADishAwayAndOnlyOnce) {
  Choose(1);
  Begin();
  const Component& plate = Make("M");
  Press(plate);
  // A pause of 0.6 seconds keeps the two presses from counting as a double tap.
  Wait(0.6);
  Press(plate);
  Wait(0.6);
  EXPECT_EQ(Prefs().GetInt("TrashedDishes"), 0);

  DoubleTap(plate);
  DoubleTap(plate);
  Wait(0.6);
  // The second double tap fell on a dish already on its way to the bin, so the count stays at 1.
  EXPECT_EQ(Prefs().GetInt("TrashedDishes"), 1);
  ExpectKitchenIsClear();
}

TEST_F(Stations, TheBinDimsWhileADishFliesIntoItWhereverTheOtherPlatesStand) {
  Choose(7, true);
  Begin();
  const Component& plate = Make("M");
  const Image& bin = Kitchen().trashBin->Require<Image>();
  EXPECT_EQ(bin.color, kWhite);
  DoubleTap(plate);
  // The reference reads the live colour, which must leave white within 0.6 seconds and be back a
  // second later.
  WaitUntil([&] { return bin.color != kWhite; }, 0.6);
  Wait(1);
  EXPECT_EQ(bin.color, kWhite);
}

TEST_F(Stations, TwoPlatesHandedToOneCustomerInOneFrameBothLeave) {
  Choose(6);
  orders = {"CD1,CD3", "D"};
  Begin();
  Make("CD1");
  Make("CD3");
  const CustomerController& customer = Seated(0);
  // Both handlers are called with no frame between them, so the second plate is handed over while
  // the first is still leaving.
  Kitchen().plates[0][0]->OnPress();
  Kitchen().plates[0][1]->OnPress();
  EXPECT_TRUE(customer.customerOrder.empty());
  Wait(0.9);
  ExpectKitchenIsClear();
}

TEST_F(Stations, ACookedItemWaitsForItsBaseAndAToppingForItsLevel) {
  Choose(4);
  level = 16;
  Begin();
  const auto& bowl = Make("AD1").Self().Require<DishHolder>();
  Press(*Kitchen().toppings[3]);
  EXPECT_EQ(bowl.productCode, "AD1");

  Choose(2);
  Begin();
  Press(*Kitchen().sources[2]);
  Wait(Shared<GameData>().MainPreprTime + 0.1);
  // With no base on the plate the cooked item stays where it is; the same tap works once the first
  // source has laid one.
  Tap("Item3_1");
  EXPECT_TRUE(Kitchen().plates[0][0]->isEmpty());
  Press(*Kitchen().sources[0]);
  Tap("Item3_1");
  EXPECT_EQ(Kitchen().plates[0][0]->productCode, "M");
}

TEST_F(Stations, TheSteakHouseHeaterBakesWhileAShownGrillOfItsTwoIsBusyAndHoldsWhileTheFirstIsHidden) {
  struct Case {
    bool shown1, shown2, busy1, busy2, bakes;
  };
  Choose(6);
  Begin();
  CookingWareHandler& oven1 = *Kitchen().wares[kMainDish][0];
  CookingWareHandler& oven2 = *Kitchen().wares[kMainDish][1];
  const Animator& baking = Game().World().Require("Stations/OvenHeater").Require<Animator>();
  // In this order: a hidden first grill keeps whatever the heater did before.
  for (const Case& step : {Case{true, true, false, false, false}, Case{true, true, false, true, true},
                           Case{true, false, false, true, false}, Case{true, false, true, false, true},
                           Case{false, true, false, false, true}, Case{true, true, false, false, false},
                           Case{false, true, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << step.shown1 << step.shown2 << step.busy1 << step.busy2);
    oven1.Self().Show(step.shown1);
    oven2.Self().Show(step.shown2);
    oven1.SetEmpty(!step.busy1);
    oven2.SetEmpty(!step.busy2);
    Wait(0.05);
    // While the first grill is shown, the heater bakes if it is busy or if the second is both
    // shown and busy. The two cases with the first hidden repeat the result before them: true
    // after true, then false after false, although the second grill is busy in the last one.
    EXPECT_EQ(baking.IsEnabled(), step.bakes);
  }
}

TEST_F(Stations, TheDragonGardensPotLidSitsOnTheNoodlesEachTimeTheyCookAndStaysBehindWhenTheyArePlated) {
  Choose(4, true);
  level = 16;
  Begin();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    const auto& noodles = StartCooking("A").Self().Require<IngredientsCookHandler>();
    ASSERT_TRUE(noodles.pappa);
    EXPECT_TRUE(noodles.pappa->IsShown());
    WaitUntil([&] { return noodles.isDishCooked; }, 15);
    Press(noodles);
    EXPECT_FALSE(noodles.pappa->IsShownItself());
    // The first plate stays full, so the second round lands on plate 1.
    EXPECT_EQ(Kitchen().plates[kAppetizer][round]->productCode, "A");
  }
}

TEST_F(Stations, BoostersChosenMidLevelApplyToWhatIsCooking) {
  for (const int restaurantId : {0, 3}) {
    Choose(restaurantId);
    orders = {"S", "S", "S"};
    Begin();
    const auto& timer = StartCooking("M").Self().Require<CookingTimer>();
    // At 1.1 seconds the dish is still raw; a tenth of a second after the boosters are set it must
    // be done.
    Wait(1.1);
    EXPECT_FALSE(timer.isDishCooked);
    for (const char* key : {"isFastCookingSelected", "isBurnResistSelected"}) Prefs().SetFlag(key, true);
    Wait(0.1);
    EXPECT_TRUE(timer.isDishCooked);
    Wait(15);
    EXPECT_FALSE(timer.isDishBurned);
    for (const char* key : {"isFastCookingSelected", "isBurnResistSelected"}) Prefs().SetFlag(key, false);
  }
}

TEST_F(Stations, InstantCookingChosenLateDoesNotBringTheBurnForward) {
  Choose(0);
  orders = {"S", "S", "S"};
  Begin();
  const auto& timer = StartCooking("M").Self().Require<CookingTimer>();
  WaitUntil([&] { return timer.isDishCooked; }, 15);
  Wait(3);
  Prefs().SetFlag("isFastCookingSelected", true);
  // 3 + 3.8 = 6.8 seconds after cooking, the dish is not yet burned; at 7.2 it is, so the burn
  // falls near 7 seconds.
  Wait(3.8);
  EXPECT_FALSE(timer.isDishBurned);
  Wait(0.4);
  EXPECT_TRUE(timer.isDishBurned);
}

TEST_F(Stations, WhatBeganToCookInATutorialDoesNotBurnAfterIt) {
  for (const int restaurantId : {3, 6}) {
    SCOPED_TRACE(restaurantId);
    Choose(restaurantId);
    orders = std::vector<std::string>(30, "S");
    Begin();
    TutorialState& tutorial = Shared<TutorialState>();
    tutorial.showThisTutorial.DisconnectAll();
    tutorial.isTutorialActive = true;
    tutorial.tutorialID = 3;
    const auto& timer = StartCooking("M").Self().Require<CookingTimer>();
    Wait(1);
    tutorial.isTutorialActive = false;
    Wait(30);
    EXPECT_TRUE(timer.isDishCooked);
    EXPECT_FALSE(timer.isDishBurned);
  }
}

TEST_F(Stations, AFinishedLevelLeavesFoodUncookedAndEveryStationSilent) {
  for (const int restaurantId : {1, 3, 6}) {
    SCOPED_TRACE(restaurantId);
    Choose(restaurantId);
    Begin();
    const auto& timer = StartCooking("M").Self().Require<CookingTimer>();
    Press(*Kitchen().sideMachine);
    State().gameIsFinished = true;
    Prefs().SetFlag("isgameOver", true);
    Wait(2);
    for (Object* station : {&timer.Self(), &Kitchen().sideMachine->Self(), &Kitchen().glasses[0]->Self()}) {
      EXPECT_FALSE(AudioSourceOf(*station).loop) << station->name;
    }
    // Ten more seconds must not finish a dish that was still cooking when the level ended.
    Wait(10);
    EXPECT_FALSE(timer.isDishCooked);
  }
}

TEST_F(Stations, AnInstantDrinkDoesNotPourForEver) {
  Choose(0);
  Begin();
  Prefs().SetFlag("isFastCookingSelected", true);
  Wait(3);
  EXPECT_TRUE(Kitchen().glasses[0]->isDrinkReady);
  EXPECT_FALSE(AudioSourceOf(Kitchen().glasses[0]->Self()).loop);
}

TEST_F(Stations, AGlassFillsAgainOnlyOnceItIsBackFromItsCustomer) {
  Choose(0);
  orders = {"D", "D"};
  Begin();
  const DrinkTapHandler& glass = *Kitchen().glasses[0];
  const float prepTime = Shared<GameData>().DrinkPrepTime;
  Wait(prepTime - 0.1);
  EXPECT_FALSE(glass.isDrinkReady);
  Wait(0.2);
  EXPECT_TRUE(glass.isDrinkReady);

  Seated(0);
  Press(glass);
  // The glass needs 0.8 seconds to come back before it fills. Were it to fill from the tap on, it
  // would already be ready at the next check.
  Wait(0.8 + prepTime - 0.1);
  EXPECT_FALSE(glass.isDrinkReady);
  Wait(0.2);
  EXPECT_TRUE(glass.isDrinkReady);
}

TEST_F(Stations, EveryMachineStartsAsManySidesAtOnceAsTheUpgradesAllow) {
  for (const int restaurantId : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
    for (const auto& [bought, atOnce] : {std::pair{0, 1}, {2, 2}, {3, 3}}) {
      SCOPED_TRACE(testing::Message() << "restaurant " << restaurantId << ", bought " << bought);
      Choose(restaurantId);
      Prefs().SetInt(Key("r", restaurantId) + "sideOrder_new", bought);
      orders = {"S", "S", "S"};
      Begin();
      const auto& slots = Kitchen().sideSlots;
      const auto preparing = [&] {
        return std::ranges::count(slots, SideState::Preparing, &SideOrderTapHandler::state);
      };
      Press(*Kitchen().sideMachine);
      Press(*Kitchen().sideMachine);
      // Two quick presses must still leave one batch in preparation: 1, 2 or 3 sides for 0, 2 or 3
      // bought.
      EXPECT_EQ(preparing(), atOnce);

      Wait(Kitchen().sideMachine->cookingTime + 0.1);
      Seated(0);
      Press(*slots[0]);
      Wait(0.8);
      Press(*Kitchen().sideMachine);
      // One slot was emptied by serving, so a press starts one side however many the upgrades
      // allow.
      EXPECT_EQ(preparing(), 1);
    }
  }
}

TEST_F(Stations, ALateSideRestartsTheBatchOrIsRefusedOrCooksByItself) {
  struct Case {
    int restaurant;
    SideState first, second;
  };
  for (const Case& late :
       {Case{5, SideState::Preparing, SideState::Preparing}, Case{4, SideState::Ready, SideState::Empty},
        Case{7, SideState::Ready, SideState::Preparing}}) {
    SCOPED_TRACE(late.restaurant);
    Choose(late.restaurant, true);
    orders = {"S,S,D"};
    Begin();
    const auto& slots = Kitchen().sideSlots;
    Make("S");
    Seated(0);
    Press(*slots[0]);
    Wait(0.4);
    Press(*Kitchen().sideMachine);
    Press(*slots[1]);
    Wait(1);
    Press(*Kitchen().sideMachine);
    // At the check the first machine press lies about cookingTime + 0.5 seconds back and the
    // second about cookingTime - 0.5. A side timed from the first is Ready, one timed from the
    // second is still Preparing. So restaurant 5 has restarted both, 4 has refused the second, and
    // 7 times the slots apart.
    Wait(Kitchen().sideMachine->cookingTime - 0.5);
    EXPECT_EQ(slots[0]->state, late.first);
    EXPECT_EQ(slots[1]->state, late.second);
  }
}

TEST_F(Stations, DuringATutorialOnlyTheExpectedTapActs) {
  Choose(1);
  orders = {"M,D"};
  Begin();
  Seated(0);
  TutorialState& tutorial = Shared<TutorialState>();
  tutorial.showThisTutorial.DisconnectAll();
  // This listener takes the place of the ones just removed and only records the step that is asked
  // for.
  tutorial.showThisTutorial.Connect(Game().World(), [&](int step) { tutorial.tutorialID = step; });
  tutorial.isTutorialActive = true;
  tutorial.tutorialID = 1;
  // Cleared so that the flag found at the end must come from this run.
  Prefs().Delete("isResTutorialCompleted1");

  Press(*Kitchen().sources[2]);
  Press(*Kitchen().sideMachine);
  EXPECT_EQ(tutorial.tutorialID, 1);
  EXPECT_FALSE(Kitchen().sideMachine->didUserPlaceSideOrder);
  const Component& item = StartCooking("M");
  Wait(30);
  EXPECT_EQ(tutorial.tutorialID, 4);
  Press(item);
  Press(*Kitchen().toppings[0]);
  Press(*Kitchen().glasses[0]);
  EXPECT_FALSE(Kitchen().glasses[0]->isDrinkMoving);
  Press(*Kitchen().plates[0][0]);
  Wait(0.5);
  EXPECT_TRUE(Prefs().Flag("isResTutorialCompleted1"));
}

} // namespace
} // namespace zestova
