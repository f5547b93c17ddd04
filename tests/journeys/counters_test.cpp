/*
 * Plays levels to their end and checks that the stored counters behind the achievements and
 * challenges have gone up. The tables supply the counter's name for each id, so a counter that
 * play never raises under that name fails here. Counters add up over all the levels a test plays,
 * and are checked after the last.
 */
#include "data/campaign/progression.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "level/level_state.h"
#include "menus/achievements/achievement_table.h"
#include "menus/challenges/challenge_table.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct Counters : Journey {
  Counters() { Prefs().SetFlag(SharedPreferences::DirectedGamePlay, true); }

  void ExpectRaised(std::initializer_list<int> achievements, std::initializer_list<int> challenges = {}) {
    for (const int id : achievements) {
      // Only asks for more than zero: which level raised the counter, and by how much, is left
      // open.
      EXPECT_GT(Prefs().GetInt(AchievementById(id).counter), 0) << AchievementById(id).title;
    }
    for (const int type : challenges) {
      EXPECT_GT(Prefs().GetInt(KindOfChallenge(type).counter), 0) << KindOfChallenge(type).counter;
    }
  }
};

TEST_F(Counters, WinningAndLosingRaiseWhatTheAchievementsAndChallengesRead) {
  // A new challenge day would set its counters back.
  Prefs().SetInt(SharedPreferences::C_DayCount, 1);
  Prefs().SetString(SharedPreferences::C_CurrrentEndDate, "2099-01-01");
  // Level 0 comes a second time at the end, so that one game is a replay.
  for (const int level : {0, 1, 2, 3, 4, 0}) {
    for (const char* booster : {"isBurnResistSelected", "isFastCookingSelected", "isDoubleProfitSelected"}) {
      // Written for each level, so the boosters are on for level 4 and off again for the replay
      // after it.
      Prefs().SetFlag(booster, level == 4);
    }
    Level(GameData::FirstRestaurantIndex, level);
    Wait(0.1);
    Shared<LevelState>().candyUsed = Shared<LevelState>().cupcakeUsed = level == 4;
    ASSERT_TRUE(Autoplay().won);
  }
  ExpectRaised({1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 22, 23, 24, 25},
               {kWinLevels, kCollectKeys, kServeCustomers, kServeDishes, kServeToppings, kEarnLikes, kServeDrinks,
                kReplayLevel});

  // Idle play supplies what the wins above cannot: lost customers.
  Level(GameData::FirstRestaurantIndex, 4);
  Autoplay(kIdlePace);
  ExpectRaised({7}, {kLoseCustomers});
}

TEST_F(Counters, TheCampaignsOwnOrdersAskForEveryAchievementsDish) {
  for (const int restaurant : {0, 1, 2, 4, 5, 7, 8}) {
    for (const int level : {GameData::aptzrTpngUnlkLvl, GameData::mainTpng2UnlkLvl, GameData::sideOdrUnlkLvl}) {
      Level(restaurant, level);
      // The outcome is not asserted, because the dishes served count here, not the win.
      Autoplay();
    }
  }
  ExpectRaised({26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39});
}

TEST_F(Counters, ReplaysCountAsWinsOnceNoLevelIsLeft) {
  // Both rounds share one counter, so the order matters: with one level still locked the replay
  // adds nothing and it stays at 0, then with all unlocked the same win makes it 1.
  for (const auto& [highest, wins] : {std::pair{kCampaignLevels - 1, 0}, {kCampaignLevels, 1}}) {
    Prefs().SetInt(SharedPreferences::HighestLevelUnlocked, highest);
    Level(GameData::FirstRestaurantIndex, 1);
    ASSERT_TRUE(Autoplay().won);
    EXPECT_EQ(Prefs().GetInt("AC_LevelsWon"), wins);
  }
}

} // namespace
} // namespace zestova
