/*
 * Holds the fixed table of achievements and tells, from the table and the save, how far the player
 * has come with each. The save keeps two values per id: the number of tiers already collected, and
 * a string that marks the next tier as ready. TiersCollected turns the first into a number from 0
 * to 3, and IsCollectable and AchievementTiersLeft build on that, so a senseless value is dealt
 * with in one place. Nothing here writes to the save.
 */
#include "menus/achievements/achievement_table.h"

#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

namespace zestova {
namespace {

using namespace SharedPreferences;

// An achievement's place here is its id in the save, so new ones go at the end.
// clang-format off
constexpr std::array<Achievement, kAchievementCount> kAchievements{{
    {"Best Chef Ever", "Serve More Then TAV Customers.",
     AC_ServdCust, {1000, 5000, 20000}, {10, 15, 20}, "ui/customers"},
    {"Icy Thirst", "Sell a Total of TAV Drinks or Tea",
     AC_ServdDrnk, {500, 2500, 5000}, {5, 10, 15}, "KitchenUpgrades/6/PF1"},
    {"Super Chef", "Sell TAV Dish Servings.",
     AC_ServdDishs, {1000, 5000, 10000}, {10, 15, 25}, "ui/dish"},
    {"Coins Goblin", "Earn TAV Total In-Game Coins.",
     AC_ErndCoins, {1000, 10000, 100000}, {5, 10, 20}, "ui/coin"},
    {"Tips for Cooking", "Earn TAV Total Coins as Tip.",
     AC_ErndTip, {500, 1500, 5000}, {2, 5, 10}, "ui/coin-pile"},
    {"Win by Burn", "Burn TAV Dishes",
     AC_DishsBurn, {50, 250, 500}, {5, 10, 20}, "ui/flame"},
    {"Mismanagement", "Lose TAV Customers",
     AC_LossCust, {20, 70, 150}, {2, 5, 10}, "ui/angry-face"},
    {"The Chef Tycoon", "Fully Upgrade TAV Restaurant kitchen",
     AC_kitchenUp, {1, 4, 8}, {5, 10, 20}, "ui/upgrade"},
    {"Victory Revised", "Get 3 Stars in TAV Already Played Levels.",
     AC_threeStar, {30, 80, 150}, {20, 40, 60}, "ui/star"},
    {"Cooking Play", "Get 2 or More Stars in TAV Levels with Key",
     AC_twoStar, {50, 120, 180}, {10, 15, 25}, "ui/key"},
    {"5 Star Chef", "Liked by TAV Customers",
     AC_likeCustomers, {100, 500, 1000}, {10, 20, 30}, "ui/like"},
    {"Nothing Burned", "Win TAV Times Using Burn Proof",
     AC_burnBWin, {20, 50, 100}, {10, 20, 30}, "ui/booster-burn-proof"},
    {"The Flash Chef", "Win TAV Times Using Instant Cook",
     AC_insCookWin, {15, 30, 45}, {20, 30, 40}, "ui/booster-instant-cook"},
    {"Money Everywhere", "Double Your Credit with Double Credit Booster TAV Times",
     AC_doubleBWin, {20, 50, 100}, {20, 30, 40}, "ui/booster-double-credit"},
    {"Sweet Cupcake", "Use Cupcake booster TAV Times",
     AC_cupCakeWin, {30, 100, 250}, {10, 20, 30}, "ui/booster-cupcake"},
    {"Delicious sweets", "Use Candy booster TAV Times",
     AC_candyBWin, {30, 100, 250}, {10, 20, 30}, "ui/booster-candies"},
    {"Cooking Mentor", "Join us and play for TAV Days ",
     AC_playDays, {10, 20, 30}, {30, 60, 100}, "ui/calendar"},
    {"Clean the Mess", "Trash TAV Dishes",
     AC_trashDishes, {50, 200, 500}, {10, 20, 30}, "ui/trash"},
    {"Super Restaurant", "Unlock TAV Restaurants",
     AC_restUnlock, {2, 4, 7}, {20, 30, 40}, "ui/shop"},
    {"Golden Chance", "Buy more customers TAV times",
     AC_buyCustomer, {20, 60, 150}, {20, 30, 40}, "ui/booster-customers"},
    {"Time is Money", "Use Extra Time booster TAV times ",
     AC_buyTime, {20, 60, 150}, {20, 30, 40}, "ui/booster-time"},
    {"The Perfectionist", "Win TAV Times without losing any customer",
     AC_nlcWin, {50, 190, 300}, {10, 20, 30}, "ui/no-lost-customer"},
    {"Winning Star", "Win a total of TAV levels in the game.",
     AC_LevelsWon, {50, 110, 230}, {10, 20, 30}, "ui/crown"},
    {"Suggestions", "Collect Tip From TAV Customers.",
     AC_tipCollect, {50, 200, 500}, {5, 10, 15}, "store/coins-1"},
    {"Steak Time", "Serve TAV Steak Salads.",
     AC_hamburger, {20, 50, 100}, {5, 10, 15}, "KitchenUpgrades/6/PB1"},
    {"Délicieuse", "Serve TAV Spicy Sea Shells with Ketchup.",
     AC_TacoMain, {50, 200, 500}, {5, 10, 15}, "KitchenUpgrades/1/PA1"},
    {"Expert Cook", "Serve Frog Legs with Topping TAV Times.",
     AC_TacoApptizer, {60, 300, 600}, {5, 10, 15}, "KitchenUpgrades/1/PB1"},
    {"Fry Fish", "Fry TAV Fishes in Hotpot",
     AC_ChineesApptizer, {60, 300, 600}, {5, 10, 15}, "KitchenUpgrades/4/PB1"},
    {"The Pizza Ride", "Bake Small Pizzas TAV Times.",
     AC_ChinessSide, {50, 100, 200}, {5, 10, 15}, "KitchenUpgrades/4/PE1"},
    {"Food Champ", "Serve TAV Sea Shells With Corn.",
     AC_FishApptizer, {60, 300, 600}, {5, 10, 15}, "KitchenUpgrades/2/PB1"},
    {"Potato Time", "Serve TAV Potato Balls to customers.",
     AC_FishSide, {60, 300, 600}, {5, 10, 15}, "KitchenUpgrades/2/PE1"},
    {"Curry Master", "Serve TAV Vegetable Curry in Dumplings Restaurant",
     AC_FastFoodMain, {60, 300, 600}, {5, 10, 15}, "KitchenUpgrades/0/PA1"},
    {"Cooking Management", "Serve TAV Dumplings",
     AC_FastFoodApptizer, {50, 150, 300}, {5, 10, 15}, "KitchenUpgrades/0/PB1"},
    {"The Kitchen Runner", "Serve TAV Milk Shake With Donuts.",
     AC_ChickenMain, {40, 150, 500}, {5, 10, 15}, "KitchenUpgrades/7/PA1"},
    {"Cook to Serve", "Serve TAV Ice-Rolls.",
     AC_ChickenAptizer, {70, 250, 500}, {5, 10, 15}, "KitchenUpgrades/7/PB1"},
    {"Mix Fresh Ingredients", "Add Green Chili Sauce Topping on TAV Samosas.",
     AC_IndianMain, {50, 200, 500}, {5, 10, 15}, "KitchenUpgrades/5/PA1"},
    {"Spicy Cusines", "Serve TAV Rice Balls To Customers.",
     AC_IndianApptizer, {50, 150, 300}, {5, 10, 15}, "KitchenUpgrades/5/PB1"},
    {"Rookie Breads", "Serve TAV Chilato Breads.",
     AC_desertMain, {50, 200, 500}, {5, 10, 15}, "KitchenUpgrades/8/PA1"},
    {"Sweet Topping", "Serve TAV Topped Hams.",
     AC_desertAptizer, {20, 80, 150}, {5, 10, 15}, "KitchenUpgrades/8/PB1"},
}};
// clang-format on

} // namespace

// Ids start at 1 and the array at 0, so id 1 gives "Best Chef Ever" and id 39 the last row. at()
// checks the range: id 0 or 40 throws std::out_of_range instead of reading beside the table. The
// reference points into a constant that lives as long as the program, so callers may keep it.
const Achievement& AchievementById(int id) {
  return kAchievements.at(id - 1);
}

int TiersCollected(const SaveStore& prefs, int id) {
  const int tiers = prefs.GetInt(Key(AchievementLevel, id));
  // 0, 1 and 2 pass through as they are; 3, 7 or -1 all become 3. Callers can therefore subtract
  // the result from kAchievementTiers without going below zero, and a broken value counts as
  // finished rather than opening the tiers again.
  return tiers >= 0 && tiers < kAchievementTiers ? tiers : kAchievementTiers;
}

// The saved string names the tier it was set for. With one tier collected it must equal
// Key("true", 2); a mark left over from the first tier, Key("true", 1), no longer matches and so
// can't open the second.
bool IsCollectable(const SaveStore& prefs, int id) {
  const int tiers = TiersCollected(prefs, id);
  // The count is tested first: once all three are collected there is no fourth tier to wait for,
  // and the string isn't read at all.
  return tiers < kAchievementTiers && prefs.GetString(Key(A_Collectable, id)) == Key("true", tiers + 1);
}

int AchievementTiersLeft(const SaveStore& prefs) {
  int left = 0;
  // Each id adds what it lacks of three: a level of 1 adds 2, a finished one adds 0. If every
  // level is 0 the sum is 39 * 3 = 117. The loop takes in kAchievementCount itself because ids
  // begin at 1.
  for (int id = 1; id <= kAchievementCount; ++id) left += kAchievementTiers - TiersCollected(prefs, id);
  return left;
}

} // namespace zestova
