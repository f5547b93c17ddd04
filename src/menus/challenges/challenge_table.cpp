/*
 * Holds the plan of the daily challenges: what each type counts, how many hours each day gives,
 * and which challenges belong to it. Types and days both start at 1, so the two lookups by index
 * subtract one, while ChallengesOfDay searches the plans by their day. All of it is constant, and
 * the references and spans handed out stay valid as long as the program runs.
 */
#include "menus/challenges/challenge_table.h"

#include "data/shared_preferences.h"

#include <algorithm>
#include <array>

namespace zestova {
namespace {

using namespace SharedPreferences;

// The rows must follow the order of ChallengeType, since a type finds its row by its number alone.
// The size comes from the last enumerator, 15. A new type at the end has to change that size too,
// and a forgotten row would compile as one with empty strings.
constexpr std::array<ChallengeKind, kReplayLevel> kKinds{{
    {C_LevelWinCount, CAN_Levels, "ui/trophy"},
    {C_CollecKeysCount, CAN_Keys, "ui/key"},
    {C_CustomerServed, CAN_Customers, "ui/customers"},
    {C_DishesServed, CAN_Dishes, "ui/dish"},
    {C_ToppingsServed, CAN_Topping, "KitchenUpgrades/6/PB1"},
    {C_KFullyUpgrade, CAN_Kitchen, "ui/upgrade"},
    {C_Likes, CAN_Likes, "ui/like"},
    {C_BurnDishes, CAN_Burn, "ui/flame"},
    {C_LossCustomer, CAN_LossCustomers, "ui/angry-face"},
    {C_UseBooster, CAN_Boosters, "rewards/boosters"},
    {C_WatchAd, CAN_WatchAds, "ui/video"},
    {C_DrinksServed, CAN_Drinks, "KitchenUpgrades/6/PF1"},
    {C_CollectAchiev, CAN_ColllectAchiev, "ui/podium"},
    {C_PauseCount, CAN_Pause, "ui/glyph-pause"},
    {C_LevelPlayCount, CAN_LevelPlay, "ui/glyph-replay"},
}};

constexpr std::array<int, kChallengeDays> kChalDayByHour{24, 24, 24, 12, 24, 12, 24, 12, 24, 12, 24};

// The last column is the reward: gems, boosters, hours of unlimited lives.
// clang-format off
constexpr ChallengePlan kPlans[]{
    {1, kWinLevels, "Level Winner", "Win CAN Levels in 24 Hours.", 12, 15, {0, 1, 2}},
    {2, kServeCustomers, "Service Expert", "Serve CAN Customers in 24 Hours.", 40, 54, {0, 0, 1}},
    {2, kServeDishes, "Dish Master", "Serve CAN Dishes to customers.", 100, 129, {0, 1, 0}},
    {2, kServeToppings, "Food With Dressing", "Deliver CAN Food Servings with Extra Topping.", 50, 69, {5, 0, 0}},
    {3, kUpgradeKitchen, "Kitchen King", "Fully Upgrade all the Kitchen Items for Restaurant CAN.", 1, 1, {5, 2, 2}},
    {4, kCollectKeys, "The Collector", "Collect CAN Keys in 12 hours.", 10, 11, {0, 3, 0}},
    {5, kServeDishes, "Dish Master", "Prepare and Serve CAN Dishes to Customers.", 100, 129, {0, 1, 0}},
    {5, kServeCustomers, "Service Expert", "Serve a total of CAN Customers.", 40, 54, {5, 0, 0}},
    {5, kEarnLikes, "They Like You!", "Get Liked by Happy customers CAN times", 25, 34, {0, 1, 0.5}},
    {6, kReplayLevel, "Win Again and Again", "Play and win Same Level CAN Times", 3, 4, {10, 0, 1}},
    {7, kBurnDishes, "Food Destroyer", "Burn CAN Dishes by ignoring them.", 12, 14, {0, 2, 0}},
    {7, kLoseCustomers, "Let them Go!", "Dont Serve CAN customers and Let them Leave.", 15, 19, {0, 2, 0}},
    {7, kUseBoosters, "Help Yourself", "Use CAN Booster in any level.", 5, 9, {0, 0, 3}},
    {8, kWinLevels, "Win By Stack", "Win CAN Latest unlocked levels in a Row.", 4, 7, {5, 1, 0.5}},
    {9, kWatchVideos, "Get Rewarded", "Watch A Video Ad CAN times to get Something as a reward.", 5, 7, {0, 0, 2}},
    {9, kServeDrinks, "Water Tanker", "Serve CAN Drinks to customers.", 80, 99, {0, 1, 0}},
    {9, kCollectAchievements, "Mile Stone", "Collect Reward by unlocking CAN Achievements.", 2, 2, {0, 2, 0}},
    {10, kPauseGame, "Happy Day", "Pause the game CAN times during GamePlay and Smile for 5 Seconds.", 5, 9, {0, 2, 0.5}},
    {11, kWinLevels, "Level Winner", "Win CAN Levels in 24 hours.", 8, 11, {0, 3, 0}},
    {11, kServeDishes, "Dish Master", "Prepare and Serve CAN Dishes to Customers.", 100, 129, {20, 0, 0}},
    {11, kUseBoosters, "Help Yourself", "Use CAN Booster in any level.", 5, 9, {0, 0, 3}},
};
// clang-format on

} // namespace

// at() throws std::out_of_range for a type of 0 or 16.
const ChallengeKind& KindOfChallenge(int type) {
  return kKinds.at(type - 1);
}

// Both searches are binary, so kPlans must stay sorted by day; a row put in the wrong place could
// be missed or cut a day short. Day 2 yields its three rows and day 1 a single one. A day without
// plans, such as 0 or 12, gives an empty span and no error.
std::span<const ChallengePlan> ChallengesOfDay(int day) {
  return {std::ranges::lower_bound(kPlans, day, {}, &ChallengePlan::day),
          std::ranges::upper_bound(kPlans, day, {}, &ChallengePlan::day)};
}

int HoursOfChallengeDay(int day) {
  // Unlike ChallengesOfDay, this throws for a day outside 1 to 11. Day 4 reads index 3 and gets 12
  // hours.
  return kChalDayByHour.at(day - 1);
}

} // namespace zestova
