/*
 * Checks the bar above a level and what opens from it: progress and star fill, the boosters, the
 * store and the pause popup. A test writes stock and unlocked levels to Prefs before Begin, then
 * taps buttons and compares the saved counts, flags and texts. Much of it rests on time: the level
 * must stand still behind a popup, store or video, and both time and sound must come back
 * whichever way the player leaves.
 */
#include "data/screen_names.h"
#include "engine/audio/mixer.h"
#include "engine/draw/image.h"
#include "level/hud/top_bar.h"
#include "level/tutorial_state.h"
#include "services/ads/ads_handler.h"
#include "services/ads/video_reward.h"
#include "support/bare_level.h"

namespace zestova {
namespace {

struct Hud : BareLevel {
  const TopBar::Parts& Bar() { return Instance<TopBar>()->parts; }
};

TEST_F(Hud, ShowsTheTargetItsStarsAndTheSideConditions) {
  orders = {"D,D,D"};
  targets = {.coins = 10, .nlc = 0, .burn = 0};
  stars = {10, 15, 20};
  Begin();
  EXPECT_EQ(Bar().conditionIcons[1]->SpriteName(), "ui/no-burn");
  EXPECT_FALSE(Shown("t3_icon"));

  // Each drink brings 5 coins. The text goes on counting to 15/10 while the bar stops at full, and
  // the star bar moves by a third for each star reached, at 10 and at 15.
  for (const auto& [text, progress, starFill] :
       {std::tuple("5/10", 0.5f, 0.f), {"10/10", 1, 0.34f}, {"15/10", 1, 0.68f}}) {
    Serve(Seated(0), "D");
    Frame();
    EXPECT_EQ(TextOf("TopBar/Target"), text);
    EXPECT_FLOAT_EQ(Bar().FillingBar->FillAmount(), progress);
    EXPECT_FLOAT_EQ(Bar().starFillBar->FillAmount(), starFill);
  }
}

TEST_F(Hud, CoinsAloneNeverFillTheBarOfADishesLevel) {
  orders = {"D,D"};
  mainTarget = "dishes";
  // One drink brings 5 coins, which meets the coin target and every star limit, but only one of
  // the two dishes. The bar must wait for the second.
  targets = {.coins = 5, .dishes = 2};
  stars = {2, 3, 4};
  Begin();
  Serve(Seated(0), "D");
  EXPECT_LT(Bar().FillingBar->FillAmount(), 1);
  Serve(Seated(0), "D");
  EXPECT_EQ(Bar().FillingBar->FillAmount(), 1);
}

TEST_F(Hud, SideBoostersUnlockAndWorkOneAtATime) {
  Prefs().SetInt("HighestUnlockedLevel", 18);
  Begin();
  EXPECT_TRUE(Shown("sB1"));
  EXPECT_FALSE(Shown("sB2"));

  // Level 19 is the first that shows both side boosters, and Begin has to run again to show it.
  Prefs().SetInt("HighestUnlockedLevel", 19);
  Prefs().SetInt("CandyCount", 2);
  Prefs().SetInt("CupCakeCount", 1);
  Prefs().SetInt("diamondsCount", 4);
  Begin();
  CustomerController& customer = Seated(0);
  for (const char* button : {"sB1", "sB2", "ClockBooster"}) {
    Tap(button);
    TapOver(button);
  }
  EXPECT_TRUE(customer.isPatiencePause);
  EXPECT_TRUE(State().candyUsed && State().cupcakeUsed);
  EXPECT_EQ(TextOf("sB1"), "1");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 2);
  EXPECT_TRUE(Shown("sB1/TimerImage"));

  // Time enough for the first booster to run out, after which its button works again and the
  // second can be used.
  Wait(10.1);
  EXPECT_TRUE(CanTap("sB1"));
  EXPECT_FALSE(Shown("sB1/TimerImage"));
  Tap("sB2");
  EXPECT_EQ(Prefs().GetInt("CupCakeCount"), 0);
  EXPECT_EQ(Prefs().GetInt("C_UseBooster"), 2);
}

TEST_F(Hud, TheLevelStandsStillBehindTheStoreAndWhatItOpens) {
  desktopServices = true;
  Prefs().SetInt("HighestUnlockedLevel", 19);
  Begin();
  Seated(0);
  // Without gems the tap opens the store instead of starting the booster.
  Prefs().SetInt("diamondsCount", 0);
  Tap("ClockBooster");
  // Game time is compared exactly, so the three seconds of waiting and the purchase must not move
  // it at all.
  const double stoppedAt = Game().time.now;
  Tap("OkBtn");
  Wait(2);
  Tap("BuyCoins1");
  Wait(1);
  Tap("CancelBtn");
  WaitUntilGone("TestStore");
  Tap("Close");
  EXPECT_EQ(Game().time.now, stoppedAt);
  WaitUntilGone("Store");

  // A video lies over the level by itself, with no popup of the game beneath.
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kCoins, false);
  Frame();
  const double resumedUntil = Game().time.now;
  WaitUntilGone("RewardedAd");
  EXPECT_NEAR(Game().time.now, resumedUntil, 0.05);
  Wait(1);
  EXPECT_GT(Game().time.now, resumedUntil + 0.9);

  Tap("ClockBooster");
  // The level is left with the store open. The standstill belongs to the level, so time must run
  // on the map.
  Open(kMapScreen);
  Wait(0.1);
  EXPECT_GT(Game().time.delta, 0);
}

TEST_F(Hud, ThePausePopupSpendsBoostersOrSellsThem) {
  Prefs().SetInt("HighestUnlockedLevel", 23);
  Prefs().SetInt("FastCookCount", 3);
  Prefs().SetInt("DoubleCreditCount", 3);
  Begin();
  Tap("PauseBtn");
  Tap("Booster02");
  EXPECT_EQ(Prefs().GetInt("FastCookCount"), 2);
  EXPECT_TRUE(Prefs().Flag("isFastCookingSelected"));
  // One booster was chosen, and neither its own button nor the next can be tapped, although both
  // still have stock.
  EXPECT_FALSE(CanTap("Booster02"));
  EXPECT_FALSE(CanTap("Booster03"));
  // This booster was given no stock, so the tap leads to the store and must not mark it as chosen.
  Tap("Booster01");
  WaitUntilShown("Store");
  EXPECT_FALSE(Prefs().Flag("isBurnResistSelected"));

  // Its counters stand where the top bar's do.
  const Object& bar = Instance<TopBar>()->Self();
  WaitUntil([&] { return bar.alpha == 0; }, 1);
  Tap("Store/Body/Trim/Close");
  WaitUntil([&] { return bar.alpha == 1; }, 1);
}

TEST_F(Hud, PausingStopsTimeAndSoundUntilResumeOrQuit) {
  Begin();
  Tap("PauseBtn");
  EXPECT_EQ(Game().time.scale, 0);
  EXPECT_EQ(Game().Mixer().MasterVolume(), 0);
  Tap("Quit");
  Tap("Stay");
  WaitUntilShown("PausePopup");
  Tap("Resume");
  WaitUntilGone("PausePopup");
  EXPECT_EQ(Game().time.scale, 1);
  EXPECT_EQ(Game().Mixer().MasterVolume(), 1);

  Tap("PauseBtn");
  Tap("Quit");
  Tap("OkBtn");
  // Leaving by this way skips Resume, so the volume has to be restored by the change of screen.
  WaitForScreen(kMapScreen);
  EXPECT_EQ(Prefs().GetInt("Lifes"), 4);
  EXPECT_EQ(Prefs().GetInt("C_PauseCount"), 2);
  EXPECT_EQ(Game().Mixer().MasterVolume(), 1);
}

TEST_F(Hud, WithUnlimitedLivesQuittingAsksNothing) {
  Begin();
  Prefs().SetFlag("isUnlimitedLifeActive", true);
  Tap("PauseBtn");
  Tap("Quit");
  WaitForScreen(kMapScreen, 1);
  // The fallback of 5 also accepts a count that was never written, which is just as good a sign
  // that no life was taken.
  EXPECT_EQ(Prefs().GetInt("Lifes", 5), 5);
  EXPECT_EQ(Game().Mixer().MasterVolume(), 1);
}

TEST_F(Hud, ResumingEndsTheHintAboutThePause) {
  level = 15;
  Begin();
  Tap("PauseBtn");
  // The hint is raised by hand while the popup is open, and Resume has to clear it and store it as
  // completed.
  Shared<TutorialState>().isTutorialActive = true;
  Shared<TutorialState>().tutorialID = 21;
  Tap("Resume");
  WaitUntilGone("PausePopup");
  EXPECT_FALSE(Shared<TutorialState>().isTutorialActive);
  EXPECT_TRUE(Prefs().Flag("isPauseTutCompleted"));
}

} // namespace
} // namespace zestova
