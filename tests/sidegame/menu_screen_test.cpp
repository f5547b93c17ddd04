/*
 * Walks through the side game's menus by taps on named widgets, then checks the visible text and
 * the saved preferences. Tests that need a particular save write it before they open the scene.
 * Restart lets a stated number of seconds go by between two runs, which brings about the daily
 * reward and the championship's wait.
 */
#include "sidegame/diner.h"
#include "sidegame/main_scene/splash.h"
#include "sidegame/state/chef_timer.h"

namespace zestova::sidegame {

using DinerMenu = Diner;

TEST_F(DinerMenu, TheSplashLeadsThroughTheChoosersIntoALevel) {
  Prefs().SetString("AllLevels", "3!2!0");
  IntroLoading::LoadSpashScreen(Game());
  WaitForScreen("MainScene");
  EXPECT_EQ(Prefs().GetInt("appStartedNumber"), 1);
  // The stars of the record added up: 3 + 2 + 0.
  EXPECT_EQ(TextOf("StarsText"), "5");
  for (const char* step : {"ButtonPlay", "ButtonRight", "ButtonGo"}) Tap(step);
  EXPECT_FALSE(Shown("LevelChooserMenu"));
  for (const char* step : {"ButtonLeft", "ButtonGo"}) Tap(step);
  Back();
  WaitUntilGone("LevelChooserMenu");
  // Level 3 has no stars yet but can be played; the tap on level 4, which the record lacks, starts
  // nothing.
  for (const char* step : {"ButtonGo", "Level4", "Level3"}) Tap(step);
  WaitForScreen("GamePlay");
  EXPECT_EQ(Globals(Game()).currentLevel, 3);
}

TEST_F(DinerMenu, TimeAttackLeavesTheLadderAloneAndTheRatePromptAsksOnce) {
  Prefs().SetInt("appStartedNumber", 3);
  Open("MainScene");
  for (const char* step : {"ButtonPlay", "ModeTimeAttack", "ButtonGo"}) Tap(step);
  WaitUntilShown("PopUpMessage");
  Begin();
  ServeOrder();
  RunOutTheClock();
  EXPECT_EQ(TextOf("TimeAttackFinalText"), "3");
  EXPECT_FALSE(Prefs().Has("MiniGameLoseStar"));
  Tap("ButtonHome");
  WaitUntilShown("PopUpRate");
  Tap("StarBG3");
  WaitUntilGone("PopUpRate");
  Open("MainScene");
  Wait(1);
  EXPECT_FALSE(Shown("PopUpRate"));
}

TEST_F(DinerMenu, TheChampionshipPaysAndThenWaitsTwoHoursAcrossRestarts) {
  Open("MainScene");
  for (const char* step : {"ButtonPlay", "ModeChampionship", "ButtonGo"}) Tap(step);
  WaitUntilShown("PopUpMessage");
  Begin();
  for (const char* step : {"ButtonSubmit", "Ingredient1", "Ingredient9", "ButtonUndo", "ButtonSubmit"}) Tap(step);
  WaitUntilShown("ChefChampionshipMenu");
  EXPECT_GE(Prefs().GetInt("coins"), 50);
  Wait(1);
  Back();
  WaitForScreen("MainScene");
  // Away for 3000 and then 600 seconds, the player has 3600 of the 7200 left. The visit to
  // GamePlay in between must not start the wait afresh.
  Restart(3000);
  Open("GamePlay");
  Restart(600);
  EXPECT_NEAR(Timer::SecondsLeft(Game()), 3600, 10);
}

TEST_F(DinerMenu, TheDailyRewardRisesOnlyOnDaysInARow) {
  Prefs().SetInt("LevelReward", 4);
  Open("MainScene");
  // The coins are running totals: the rewards after the first are 1000, 100, 200 and 100. The row
  // starts over after the 1000, and two days away break it, so 200 is followed by 100 again.
  for (const auto [daysAway, coins] : {std::array{1, 500}, {1, 1500}, {1, 1600}, {1, 1800}, {2, 1900}}) {
    Restart(86400.0 * daysAway);
    Open("MainScene");
    Tap("ButtonCollect");
    EXPECT_EQ(Prefs().GetInt("coins"), coins);
  }
  // On the same day the popup must stay away; the wait gives it time to appear.
  Open("MainScene");
  Wait(1);
  EXPECT_FALSE(Shown("PopUpDailyReward"));
}

TEST_F(DinerMenu, LeavingForTheMapAsksFirst) {
  Open("MainScene");
  Tap("ButtonMap");
  Back();
  WaitUntilGone("PopUpDialog");
  Tap("ButtonMap");
  Tap("ButtonYes");
  WaitForScreen("LevelsLayer");
}

TEST_F(DinerMenu, TheTestShopKeepsAPaidNoAdsFlag) {
  Prefs().SetFlag("RemoveAds", true);
  Open("MainScene");
  Tap("ButtonShop");
  Tap("ButtonRemoveAds");
  EXPECT_TRUE(Prefs().Flag("RemoveAds"));
}

} // namespace zestova::sidegame
