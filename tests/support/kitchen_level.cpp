/*
 * Cooks dishes in a running level by pressing the same stations a player would. A dish is named by
 * a code: its first letter picks the kind, and characters further on pick the toppings. Choose
 * prepares the save and the level, then Make takes a code from the raw ingredient to a finished
 * plate, waiting on the kitchen's own state between presses. Pizzeria main dishes get their
 * toppings before cooking, other dishes after it.
 */
#include "support/kitchen_level.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/draw/view.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "level/tutorial_steps.h"

#include <fmt/core.h>

namespace zestova {

// Call it before the game launches, while Prefs() is still the save that the launch will load.
void KitchenLevel::Choose(int restaurantId, bool fullyUpgraded) {
  using namespace SharedPreferences;
  realKitchen = true;
  restaurant = restaurantId;
  level = restaurant == kSteakHouse ? 17 : 21;
  seconds = 900;
  Prefs().SetFlag(Key(isResTutorialCompleted, restaurant), true);
  Prefs().SetFlag(FirstDishBurned, true);
  Prefs().SetFlag(Key(TutRes06, onboarding::kDishesTarget), true);
  if (!fullyUpgraded) return;
  for (const Name key : mainIngredientsMaxCounts[restaurant]) Prefs().SetInt(key, 3);
  Prefs().SetInt(drinksMaxCounts[restaurant][0], 3);
  Prefs().SetInt(NewSideOrderMaxCounts[restaurant][0], 3);
}

// Anything that does not start with A counts as a main dish, so Make() deals with "D" and "S"
// before asking.
int KitchenLevel::KindOf(std::string_view code) {
  return code.starts_with('A') ? kAppetizer : kMainDish;
}

void KitchenLevel::Press(const Object& station) {
  TapAt(Game().View().ToWindow(Space::World)(station.GlobalPosition()));
}

void KitchenLevel::DoubleTap(const Component& station) {
  Press(station);
  Press(station);
}

void KitchenLevel::AddToppings(std::string_view code) {
  // Reads every second character from index 2: a code of five characters gives those at 2 and 4,
  // and a '2' there means index 1 plus twice the kind. Codes of one or two characters add nothing.
  for (std::size_t digit = 2; digit < code.size(); digit += 2) {
    Press(*Kitchen().toppings.at(code[digit] - '1' + 2 * KindOf(code)));
  }
}

const Component& KitchenLevel::StartCooking(std::string_view code) {
  const int kind = KindOf(code);
  // The ware and the tray are chosen before any press, since the presses change which are free.
  const auto& ware = *Kitchen().wares[kind].at(FirstFreeWare(Game(), kind));
  const DishHolder* tray = FirstPlate(Game(), kind, &DishHolder::isEmpty);
  if (const auto& base = Kitchen().sources[BaseSourceOf(kind) - 1]) Press(*base);
  Press(*Kitchen().sources[RawSourceOf(kind) - 1]);
  // The caller needs the component that carries the CookingTimer: the item on the ware here, the
  // tray in the pizzeria.
  if (restaurant != kPizzeria) return *ware.parts.item;

  if (kind == kMainDish) AddToppings(code);
  Press(*tray);
  return *tray;
}

const Component& KitchenLevel::Make(std::string_view code) {
  if (code == "D") {
    WaitUntil([&] { return Kitchen().glasses[0]->isDrinkReady && !Kitchen().glasses[0]->isDrinkMoving; });
    return *Kitchen().glasses[0];
  }
  if (code == "S") {
    Press(*Kitchen().sideMachine);
    WaitUntil([&] { return Kitchen().sideSlots[0]->state == SideOrderTapHandler::State::Ready; });
    return *Kitchen().sideSlots[0];
  }

  const int kind = KindOf(code);
  // Picked while still empty, so that the code can be checked on this same plate at the end.
  const DishHolder* plate = FirstPlate(Game(), kind, &DishHolder::isEmpty);
  const Component& cooking = StartCooking(code);
  const auto& timer = cooking.Self().Require<CookingTimer>();
  WaitUntil([&] { return timer.isDishCooked; }, 15);
  Press(cooking);
  if (restaurant != kPizzeria || kind == kAppetizer) AddToppings(code);
  EXPECT_EQ(plate->productCode, code);
  return *plate;
}

void KitchenLevel::ExpectKitchenIsClear() {
  for (int source = 0; source < 4; ++source) {
    // A kitchen may lack some of the four sources.
    if (!Kitchen().sources[source]) continue;
    EXPECT_EQ(State().mainIngredientsInfo[source].CurrentCount, 0) << "source " << source + 1;
    EXPECT_TRUE(State().mainIngredientsInfo[source].CanCreate) << "source " << source + 1;
  }
  for (const int kind : {kMainDish, kAppetizer}) {
    for (const auto& plate : Kitchen().plates[kind]) EXPECT_TRUE(plate->isEmpty()) << plate->Self().name;
    for (const auto& ware : Kitchen().wares[kind]) EXPECT_TRUE(ware->isCookingWareEmpty()) << ware->Self().name;
  }
}

// Restaurant 2 at 1280 by 720 gives "R2_1280x720". GoogleTest takes only letters, digits and
// underscores in such names, so the sizes must be whole numbers.
std::string NameKitchenAndWindow(const testing::TestParamInfo<std::tuple<int, Vec2>>& info) {
  const Vec2 size = std::get<1>(info.param);
  return fmt::format("R{}_{}x{}", std::get<0>(info.param), size.x, size.y);
}

} // namespace zestova
