/*
 * Plays a returning player who comes back after chosen spans of time, and checks what the daily
 * reward, the challenges and the achievements pay. The fixture stores the player's progress before
 * the game is launched, and Restart and Away move the time on by a number of seconds. Payments are
 * measured as differences in the stored coins and gems, so the balance at the start does not
 * matter.
 */
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "support/journey.h"

namespace zestova {
namespace {

constexpr double kDay = 24 * 3600;

/// A player with the sixth level open, who has read every hint.
struct ReturningPlayer : Journey {
  ReturningPlayer() {
    for (const auto hint : SharedPreferences::TutLevelScreen) Prefs().SetFlag(hint, true);
    for (const char* done : {"DirectedGamePlay", "isStoryFinished", "FirstTimeOnLevelScreen"})
      Prefs().SetFlag(done, true);
    Prefs().SetFlag("1stTimePlay", false);
    Prefs().SetInt("HighestUnlockedLevel", 5);
    Prefs().SetInt("Keys", 5);
  }
  /// Launches the game and claims the daily reward. Returns the coins and the gems that it paid.
  std::pair<int, int> LogInAndClaim() {
    WaitUntilShown("DailyRewardPopup");
    // Read while the popup is up but before the claim, so that only this reward is in the
    // difference.
    const int coins = Prefs().GetInt("coinsCount"), gems = Prefs().GetInt("diamondsCount");
    Tap("ClaimNow");
    TapOver("ClaimNow");
    WaitUntilShown("DailyRewardPopup/Body/Trim/Close");
    Tap("Close");
    WaitUntilGone("DailyRewardPopup");
    return {Prefs().GetInt("coinsCount") - coins, Prefs().GetInt("diamondsCount") - gems};
  }
};

TEST_F(ReturningPlayer, ClaimsSevenDaysInARowAndBeginsAgain) {
  // Each pair is coins and gems. The eighth login pays 100 coins like the first, since the row
  // begins again after seven days.
  for (const auto& reward : {std::pair{100, 0}, {0, 2}, {250, 0}, {0, 5}, {500, 0}, {0, 10}, {1000, 20}, {100, 0}}) {
    EXPECT_EQ(LogInAndClaim(), reward);
    Restart(kDay);
  }
}

TEST_F(ReturningPlayer, ClaimsOnceADayAndLosesTheRunByMissingOne) {
  LogInAndClaim();
  Restart(kDay);
  EXPECT_EQ(LogInAndClaim(), std::pair(0, 2));

  // One minute later the reward of the second day is already claimed, so the window is opened by
  // its button and may be closed but not claimed from.
  Restart(60);
  WaitForScreen(kMainMenuScreen);
  Wait(2);
  Tap("DailyRewardBtn");
  Wait(0.5);
  EXPECT_TRUE(Shown("Day2/Face/Claimed"));
  EXPECT_FALSE(CanTap("ClaimNow"));
  EXPECT_TRUE(CanTap("Close"));

  // Two days on, one whole day has gone by without a claim: the reward is the 100 coins of the
  // first day, not the 250 of the third.
  Restart(2 * kDay);
  EXPECT_EQ(LogInAndClaim(), std::pair(100, 0));
}

TEST_F(ReturningPlayer, FinishesAChallengeByUpgradingAndCollectsTheAchievementToo) {
  Prefs().SetInt("C_DayCount", 2);
  Prefs().SetInt("HighestUnlockedLevel", 13);
  Prefs().SetInt("coinsCount", 5000);
  Prefs().SetInt("diamondsCount", 500);
  Open(kMapScreen);
  Tap("ChalLevelBtn");
  Tap("Accept");
  Tap("Close");
  WaitUntilGone("AchievementPopup");

  Tap("KitchenUpgradesBtn");
  for (int upgrades = 0; upgrades < 16; ++upgrades) {
    Tap("RecommendedIcon");
    Tap("UpgradeBtb");
    WaitUntilGone("ItemInfoPopup");
  }
  Tap("Continue");
  WaitUntilGone("KitchenUpgrades");

  // Read after the upgrades, so that what they cost stays out of the sum. The achievement and the
  // challenge pay 10 together.
  const int gems = Prefs().GetInt("diamondsCount");
  Tap("AchievementsBtn");
  Tap("Achievement8/Collect");
  Tap("ChallengesTab");
  Tap("Challenge0/Collect");
  Tap("OK");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), gems + 10);

  // The map's countdown brings the next day while the window is still open.
  Away(kDay);
  WaitUntilShown("The Collector");
  EXPECT_EQ(Prefs().GetInt("C_DayCount"), 4);
}

} // namespace

} // namespace zestova
