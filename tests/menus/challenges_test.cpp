/*
 * Takes the daily challenges through their cycle of eleven days and checks targets, rewards and
 * what survives a rebuild or a restart. Prepare() picks the day for the next launch, OpenTab()
 * launches and shows the list, and Rebuild() sets the list up again within the running game.
 * Progress is made by raising the counters in the preferences.
 */
#include "data/shared_preferences.h"
#include "menus/challenges/daily_challenge_system.h"
#include "services/clock/game_time_manager.h"
#include "services/lives/init_script.h"
#include "support/journey.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr double kHour = 3600;

struct Challenges : Journey {
  /// The next launch starts that day.
  void Prepare(int day, int highestLevel = 5) {
    // Quits first, so that the values are written while no game runs. Without an end date the next
    // launch moves on by one day, hence the stored day is one less: Prepare(1) stores 0 and day 1
    // begins.
    Quit();
    Prefs().SetInt("HighestUnlockedLevel", highestLevel);
    Prefs().SetInt("C_DayCount", day - 1);
    Prefs().Delete("C_CurrrentEndDate");
  }
  void OpenTab() {
    OpenEmptyScreen();
    Game().Spawn("AchievementPopup");
    Tap("ChallengesTab");
  }
  void Rebuild() {
    // Hands a fresh Init() to the existing system, then leaves it a moment to finish. The game
    // itself is not restarted.
    System().Start(System().Init());
    Wait(0.1);
  }
  DailyChallengeSystem& System() { return *Instance<DailyChallengeSystem>(); }
  int Boosters() {
    int total = 0;
    for (const auto key : SharedPreferences::BoosterCount) total += Prefs().GetInt(key);
    return total;
  }
};

TEST_F(Challenges, AllElevenDaysPayTheirRewardsAndTheCycleBeginsAgain) {
  struct Day {
    int hours;
    std::vector<const char*> counters;
    int gems, boosters;
    double lifeHours;
  };
  const std::vector<Day> days{{24, {"C_LevelWinCount"}, 0, 1, 2},
                              {24, {"C_CustomerServed", "C_DishesServed", "C_ToppingsServed"}, 5, 1, 1},
                              {24, {"C_KFullyUpgrade6"}, 5, 2, 2},
                              {12, {"C_CollecKeysCount"}, 0, 3, 0},
                              {24, {"C_DishesServed", "C_CustomerServed", "C_Likes"}, 5, 2, 0.5},
                              {12, {"C_LevelPlayCount"}, 10, 0, 1},
                              {24, {"C_BurnDishes", "C_LossCustomer", "C_UseBooster"}, 0, 4, 3},
                              {12, {"C_LevelWinCount"}, 5, 1, 0.5},
                              {24, {"C_WatchAd", "C_DrinksServed", "C_CollectAchiev"}, 0, 3, 2},
                              {12, {"C_PauseCount"}, 0, 2, 0.5},
                              {24, {"C_LevelWinCount", "C_DishesServed", "C_UseBooster"}, 20, 3, 3}};
  Prepare(1);
  OpenTab();
  for (int number = 1; const Day& day : days) {
    SCOPED_TRACE(number);
    ASSERT_EQ(Prefs().GetInt("C_DayCount"), number);
    ASSERT_EQ(System().activeChal.size(), day.counters.size());
    EXPECT_NEAR(double((System().curChalEndDate - Now()).count()), day.hours * kHour, 5);
    // Only day 8 wants its wins in a row. The increment sits inside this comparison, so the checks
    // of the number above must stay ahead of it.
    EXPECT_EQ(Prefs().Flag("C_IsStackWins"), number++ == 8);
    const int gems = Prefs().GetInt("diamondsCount"), boosters = Boosters();

    for (int k = 0; k < std::ssize(day.counters); ++k) {
      const std::string row = Key("Challenge", k);
      Tap(row + "/Accept");
      EXPECT_FALSE(CanTap(row + "/Collect"));
      // Added after accepting, because progress counts from that moment on.
      Prefs().Add(day.counters[k], System().activeChal[k].AmountNeeded);
      Tap("AchievementsTab");
      Tap("ChallengesTab");
      Tap(row + "/Collect");
      Tap("OK");
      WaitUntilGone("RewardChallengePopup");
      EXPECT_EQ(TextOf(row + "/Collect"), "Done");
    }
    EXPECT_EQ(Prefs().GetInt("diamondsCount") - gems, day.gems);
    EXPECT_EQ(Boosters() - boosters, day.boosters);
    const double unlimited = double((Instance<InitScript>()->UnlimitedLivesEnd() - Now()).count());
    // On day 4 the two hours won on day 3 ran out long ago and the difference is negative, so it
    // is raised to zero to match a day without lives.
    EXPECT_NEAR(std::max(unlimited, 0.0), day.lifeHours * kHour, 10);
    // One second past the end date, so that the rebuild moves on to the next day.
    Away(day.hours * kHour + 1);
    Rebuild();
  }
  EXPECT_EQ(System().chalDay, 1);
}

TEST_F(Challenges, BuildingTheListAgainKeepsTargetsProgressAndCollectedRewards) {
  Prepare(2);
  OpenTab();
  const int target = Prefs().GetInt("CAN_Dishes");
  // Served before the challenge is accepted, so these 500 must not show up in the progress, which
  // reads 7 at the end.
  Prefs().SetInt("C_DishesServed", 500);
  Tap("Challenge1/Accept");
  Tap("Challenge2/Accept");
  Prefs().Add("C_DishesServed", 7);
  Prefs().Add("C_ToppingsServed", 69);
  Rebuild();
  Tap("Challenge2/Collect");
  Tap("OK");

  Rebuild();
  Restart(kHour);
  OpenTab();
  EXPECT_EQ(TextOf("Challenge1/Progress"), "7/" + std::to_string(target));
  EXPECT_EQ(TextOf("Challenge2/Collect"), "Done");
  EXPECT_FALSE(CanTap("Challenge2/Collect"));
}

TEST_F(Challenges, AnImpossibleOneIsLeftOutAndTheOthersKeepTheirRewards) {
  Prepare(11, 208);
  OpenTab();
  EXPECT_FALSE(Shown("Challenge0"));
  Tap("Challenge1/Accept");
  Prefs().SetInt("C_DishesServed", 129);
  Rebuild();
  const int gems = Prefs().GetInt("diamondsCount");
  Tap("Challenge1/Collect");
  // Row 1 keeps its number and its own 20 gems although row 0 is missing; rewards must not shift
  // up to fill the gap.
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), gems + 20);

  // Leaves nothing to do for the challenges on upgrades, keys and achievements. Day 9 thus drops
  // from three challenges to two, and days 3 and 4 have none. Prepare() leaves these values alone.
  Prefs().SetFlag("FullKitUpR6", true);
  Prefs().SetInt("Keys", 211);
  for (int id = 1; id <= 39; ++id) Prefs().SetInt(Key("AchievementLevel", id), 3);
  for (const auto& [day, offered] : {std::pair{3, 0u}, {4, 0u}, {8, 1u}, {9, 2u}}) {
    Prepare(day, 211);
    OpenTab();
    EXPECT_EQ(System().activeChal.size(), offered) << day;
    EXPECT_EQ(Shown("NoChallenges"), offered == 0) << day;
  }
  EXPECT_EQ(Prefs().GetInt("CAN_Levels"), 4);
}

TEST_F(Challenges, TheKitchenChallengeStaysWithTheRestaurantThatItNames) {
  Prepare(3, 70);
  Prefs().SetInt("latestUnlockedRestaurant", 2);
  OpenTab();
  EXPECT_TRUE(Shown("Fully Upgrade all the Kitchen Items for Restaurant 4."));
  Tap("Accept");
  Prefs().SetInt("C_KFullyUpgrade2", 1);
  // The challenge must go on reading restaurant 2's counter, though the latest restaurant is now
  // another.
  Prefs().SetInt("latestUnlockedRestaurant", 0);
  Rebuild();
  EXPECT_EQ(TextOf("Challenge0/Progress"), "1/1");
}

TEST_F(Challenges, TheyBeginWithTheSixthLevelOnceTheClockIsTrusted) {
  Prepare(1, 4);
  OpenEmptyScreen();
  Game().Spawn("AchievementPopup");
  Wait(0.5);
  EXPECT_FALSE(CanTap("ChallengesTab"));
  // Set before the level is unlocked, so that reaching level 5 alone is seen not to be enough.
  Instance<GameTimeManager>()->isTimeOk = false;
  Prefs().SetInt("HighestUnlockedLevel", 5);
  Wait(0.2);
  EXPECT_FALSE(System().challengesAwailable);
  Instance<GameTimeManager>()->isTimeOk = true;
  Wait(0.2);
  EXPECT_EQ(System().activeChal.size(), 1u);
}

} // namespace

} // namespace zestova
