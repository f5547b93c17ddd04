/*
 * Plays each restaurant's kitchen, once new and once upgraded, and compares money, slot counts and
 * stored counters with what was cooked. Each test writes its orders and any targets first, calls
 * Begin, and then works the stations through the fixture's Make, StartCooking and taps. The same
 * dish codes serve as customers' orders and as instructions for cooking.
 */
#include "data/game_data.h"
#include "kitchen/line/cooking_timer.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_holder.h"
#include "support/kitchen_level.h"

#include <algorithm>
#include <map>

namespace zestova {
namespace {

using Codes = std::vector<std::string>;

// The codes are both the orders and the cooking list: customer number n wants codes[n], so their
// sequence matters.
struct Menu {
  int restaurant;
  Codes codes;
  /// After one of each was served. The other restaurants' counters stay at 0.
  std::map<std::string, int> counters;
  // How long a cooked dish may stay on its ware before it burns.
  float burnSeconds = 7;
};

const Codes kThreeToppings{"M", "MD1", "MD2", "MD1D2", "A", "AD1", "D", "S"};
const Codes kFourToppings{"M", "MD1", "MD2", "MD1D2", "A", "AD1", "AD2", "AD1D2", "D", "S"};
// The test parameter indexes this table, so a row's place has to equal its restaurant number.
// Counters need not rise by one a dish: four appetizers bring AC_ChineesApptizer to 8 but
// AC_IndianApptizer to 4.
const std::vector<Menu> kMenus{
    {0, kThreeToppings, {{"AC_FastFoodMain", 1}, {"AC_FastFoodApptizer", 2}}},
    {1, kThreeToppings, {{"AC_TacoMain", 1}, {"AC_bakeryAptizer", 1}}},
    {2, kThreeToppings, {{"AC_FishApptizer", 1}, {"AC_FishSide", 1}}},
    {3, kThreeToppings, {{"AC_PizzaMain", 1}, {"AC_PizzaApptizer", 2}}, 5},
    {4, kFourToppings, {{"AC_ChineesApptizer", 8}, {"AC_ChinessSide", 1}}},
    {5, kFourToppings, {{"AC_IndianMain", 1}, {"AC_IndianApptizer", 4}}},
    {6, {"CD1", "CD1D2", "CD3", "CD3D4", "D", "S"}, {{"AC_hamburger", 4}}, 15},
    {7, kFourToppings, {{"AC_ChickenMain", 1}, {"AC_ChickenAptizer", 4}}, 5},
    {8, kThreeToppings, {{"AC_desertMain", 1}, {"AC_desertAptizer", 1}}, 5},
};

class EveryDish : public KitchenLevel, public testing::WithParamInterface<std::tuple<int, bool>> {
protected:
  // Default member initialisers run before this body, so menu and upgraded are already set
  // although they are declared further down.
  EveryDish() { Choose(menu.restaurant, upgraded); }

  Codes PlainDishes() const { return restaurant == kSteakHouse ? Codes{"C"} : Codes{"M", "A"}; }

  // Toppings cost nothing extra: M and MD1D2 have the same price. At the Steak House CD3 and CD3D4
  // are charged as appetizers, CD1 and CD1D2 as main dishes.
  int PriceOf(std::string_view code) {
    const GameData& data = Shared<GameData>();
    if (code == "D") return data.DrinkProductPrice;
    if (code == "S") return data.SideProductPrice;
    return code.starts_with('A') || code.starts_with("CD3") ? data.AptzProductPrice : data.MainProductPrice;
  }

  const Menu& menu = kMenus[std::get<0>(GetParam())];
  const bool upgraded = std::get<1>(GetParam());
};

TEST_P(EveryDish, MakesAndServesItsWholeMenu) {
  orders = menu.codes;
  // One customer more than there are dishes to make, so somebody is still waiting when the last
  // dish is served.
  orders.push_back("D");
  customerDelay = 10;
  Begin();

  for (int number = 0; number < std::ssize(menu.codes); ++number) {
    const std::string& code = menu.codes[number];
    SCOPED_TRACE(code);
    const Component& item = Make(code);
    const CustomerController& customer = Seated(number);
    const int before = State().moneyMade;
    Press(item);
    EXPECT_FALSE(customer.Owes(code));
    EXPECT_EQ(State().moneyMade - before, PriceOf(code));
    // The served item gets time to leave before the check, and the next dish then starts from
    // empty stations.
    Wait(0.9);
    ExpectKitchenIsClear();
  }

  EXPECT_EQ(State().sideOrderInfo[0].CurrentCount, upgraded ? 2 : 0);
  // The addresses can be compared because menu is a reference into this same table. Any other
  // restaurant's counter must have stayed at 0.
  for (const Menu& other : kMenus) {
    for (const auto& [key, count] : other.counters) EXPECT_EQ(Prefs().GetInt(key), &other == &menu ? count : 0) << key;
  }
}

TEST_P(EveryDish, FillsEveryBoughtPlaceAndThrowsDishesAway) {
  // Everyone wants a side, so no dish made here can be served and a double tap has to throw it
  // away.
  orders = Codes(30, "S");
  Begin();
  // The comparison adds one for the Steak House: 2 places when new and 4 when upgraded, against 1
  // and 3 elsewhere.
  const int bought = (upgraded ? 3 : 1) + (restaurant == kSteakHouse);

  for (const std::string& code : PlainDishes()) {
    std::vector<const Component*> plates;
    for (int count = 0; count < bought; ++count) plates.push_back(&Make(code));
    EXPECT_EQ(FirstPlate(Game(), KindOf(code), &DishHolder::isEmpty), nullptr);
    for (const Component* plate : plates) DoubleTap(*plate);
    Wait(0.6);
    ExpectKitchenIsClear();
  }
  EXPECT_EQ(Prefs().GetInt("TrashedDishes"), bought * std::ssize(PlainDishes()));
  EXPECT_EQ(Prefs().GetInt("AC_trashDishes"), Prefs().GetInt("TrashedDishes"));
}

TEST_P(EveryDish, BurnsWhatIsLeftOnEveryBoughtWare) {
  orders = Codes(30, "S");
  Begin();
  const int bought = (upgraded ? 3 : 1) + (restaurant == kSteakHouse);

  for (const std::string& code : PlainDishes()) {
    std::vector<const Component*> items;
    for (int count = 0; count < bought; ++count) items.push_back(&StartCooking(code));
    // The item started last is timed, so the others have had at least as long on their wares.
    const auto& last = items.back()->Self().Require<CookingTimer>();
    WaitUntil([&] { return last.isDishCooked; }, 15);
    // With 7 seconds to burn, the dish must be whole at 6.8 and burned at 7.2.
    Wait(menu.burnSeconds - 0.2);
    EXPECT_FALSE(last.isDishBurned);
    Wait(0.4);
    EXPECT_TRUE(last.isDishBurned);

    for (const Component* item : items) DoubleTap(*item);
    Wait(0.6);
    EXPECT_EQ(State().mainIngredientsInfo[2 + KindOf(code)].CurrentCount, 0);
  }
  // A burned dish that is thrown away counts once under each of these keys. An upgraded kitchen
  // with two kinds gives 3 * 2 = 6.
  for (const char* key : {"BurnedDishes", "AC_DishsBurn", "C_BurnDishes", "TrashedDishes"}) {
    EXPECT_EQ(Prefs().GetInt(key), bought * std::ssize(PlainDishes())) << key;
  }
}

TEST_P(EveryDish, MarksTheBurnedWareWhereNothingMayBurn) {
  orders = Codes(30, "S");
  targets.burn = 0;
  Begin();
  // New kitchens burn a main dish and upgraded ones an appetizer, so both kinds of ware get
  // marked. The Steak House has one plain dish for both.
  const std::string code = upgraded ? PlainDishes().back() : PlainDishes().front();
  const Component& item = StartCooking(code);
  WaitUntilShown("SaveMessage", 30);
  EXPECT_LT(Length(Require("burnBlack").GlobalPosition() - item.Self().GlobalPosition()), 0.05f);
}

TEST_P(EveryDish, KeepsItsSlotTableTrueUnderRandomTapping) {
  orders.clear();
  for (int round = 0; round < 8; ++round) {
    for (const std::string& code : menu.codes) orders.push_back(code + ",D");
  }
  // A coin target this high keeps the level from being won in the middle of the tapping.
  targets.coins = 100000;
  Begin();
  // The fixed seed repeats the same taps on each run, so a failure can be reproduced.
  Random dice(7);
  for (int tap = 0; tap < 1500; ++tap) {
    const Vec2 pixel = windowSize * Vec2(dice.Fraction(), dice.Range(0.55f, 1.f));
    for (int repeat = dice.Range(1, 3); repeat > 0; --repeat) TapAt(pixel);
  }
  Wait(1);

  EXPECT_GT(State().moneyMade, 0);
  for (const int kind : {kMainDish, kAppetizer}) {
    const auto& plates = Kitchen().plates[kind];
    const auto taken = std::ranges::count_if(plates, [](const auto& plate) { return !plate->isEmpty(); });
    const auto filled = std::ranges::count_if(plates, [](const auto& plate) { return !plate->productCode.empty(); });
    const auto busy =
        std::ranges::count_if(Kitchen().wares[kind], [](const auto& ware) { return !ware->isCookingWareEmpty(); });
    if (Kitchen().sources[kind]) {
      EXPECT_EQ(State().mainIngredientsInfo[kind].CurrentCount, taken);
    }
    // The first two entries count plates and the next two wares. Pizzeria dishes bake on their own
    // plates, so there the filled plates are counted instead.
    EXPECT_EQ(State().mainIngredientsInfo[2 + kind].CurrentCount, restaurant == kPizzeria ? filled : busy);
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, EveryDish, testing::Combine(testing::Range(0, 9), testing::Bool()),
                         [](const auto& run) {
                           return std::to_string(std::get<0>(run.param)) +
                                  (std::get<1>(run.param) ? "Upgraded" : "New");
                         });

} // namespace
} // namespace zestova
