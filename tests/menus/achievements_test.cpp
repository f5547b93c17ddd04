/*
 * Drives the achievement popup by writing the counters that it watches, then checks the banner,
 * the collect buttons and the gems paid. Journey's Restart() separates what is stored from what
 * the running game merely holds.
 */
#include "menus/achievements/achievement_manager.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct Achievements : Journey {
  void OpenWindow() {
    OpenEmptyScreen();
    Game().Spawn("AchievementPopup");
    Wait(0.5);
  }
  int Collectable() { return Instance<AchievementManager>()->CollectableAchievements; }
};

TEST_F(Achievements, OneGoesThroughItsThreeTiers) {
  Prefs().SetInt("diamondsCount", 0);
  OpenWindow();
  // The gem totals add up over the tiers, which pay 10, 15 and 20: 10, then 25, then 45.
  for (const auto& [target, gemsAfter] : {std::pair{1000, 10}, {5000, 25}, {20000, 45}}) {
    EXPECT_TRUE(Shown("Serve More Then " + std::to_string(target) + " Customers."));
    Prefs().SetInt("AC_ServdCust", target - 1);
    Wait(0.1);
    EXPECT_FALSE(CanTap("Achievement1/Collect"));
    Prefs().Add("AC_ServdCust", 1);
    WaitUntilShown("AchivBaner", 0.1);
    EXPECT_EQ(Collectable(), 1);
    Tap("Achievement1/Collect");
    // A second tap on the same spot must not pay the tier again.
    TapOver("Achievement1/Collect");
    EXPECT_EQ(Prefs().GetInt("diamondsCount"), gemsAfter);
    WaitUntilGone("AchivBaner", 2.1);
  }
  EXPECT_EQ(Prefs().GetString("A_Collectable1"), "NO");
  EXPECT_EQ(Prefs().GetInt("C_CollectAchiev"), 3);

  Restart();
  OpenWindow();
  EXPECT_EQ(Collectable(), 0);
  EXPECT_EQ(TextOf("Achievement1/Progress"), "20000/20000");
}

TEST_F(Achievements, WaitingOnesAreFoundAgainAtStartAndComeFirst) {
  Prefs().SetInt("AC_desertAptizer", 80);
  Prefs().SetInt("AC_bakeryAptizer", 60);
  OpenWindow();
  Restart();
  OpenWindow();
  EXPECT_EQ(Collectable(), 2);
  // Three taps empty two achievements, because the count is of achievements and not of tiers:
  // number 39 has two tiers waiting and ends at level 2.
  for (const char* button : {"Achievement27/Collect", "Achievement39/Collect", "Achievement39/Collect"}) Tap(button);
  Wait(0.1);
  EXPECT_EQ(Collectable(), 0);
  EXPECT_EQ(Prefs().GetInt("AchievementLevel39"), 2);
}

TEST_F(Achievements, TheLeaderboardOpensWithThePlayersThreeStarWins) {
  Prefs().SetInt("LederBoardScore", 120);
  OpenWindow();
  Tap("Leaderboard");
  EXPECT_EQ(script.boardsShown, std::vector<std::string>{"Leaderboard01"});
  Tap("Close");
  WaitUntilGone("AchievementPopup");
  EXPECT_EQ(script.scores.at(0).value, 120);
}

} // namespace

} // namespace zestova
