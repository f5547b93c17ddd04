/*
 * Plays the lives feature through the running game: each test sets the lives and saved prefs, lets
 * time pass, then reads the count and the countdown text. Wait passes time in play, Away outside
 * it, and Restart and Kill end the game, so the same seconds reach the lives by different routes.
 * Five lives are full, and each lost one takes 1800 seconds to return. Values such as DateOfExit
 * have to be saved before StartWithLives, which starts the game that credits them.
 */
#include "data/campaign/selection.h"
#include "engine/kit/kit.h"
#include "engine/scene/screens.h"
#include "services/lives/init_script.h"
#include "services/lives/loose_life.h"
#include "services/store/store_widgets.h"
#include "support/services_journey.h"

namespace zestova {

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::StartsWith;

class Living : public ServicesJourney {
protected:
  // Dereferences the instance unchecked, so a game must be running. Looking it up on each call
  // keeps it right after a Restart or Kill.
  InitScript& Holder() { return *Instance<InitScript>(); }
};

TEST_F(Living, LivesStartFullAndComeBackWithTheCountdown) {
  Begin();
  EXPECT_EQ(Holder().TimeForReps(), "Full");
  Holder().SpendLife(1);
  Frame();
  EXPECT_EQ(Lives(), 4);
  EXPECT_EQ(Holder().TimeForReps(), "29:59");
  Away(1795);
  EXPECT_EQ(Lives(), 4);
  Wait(5);
  EXPECT_EQ(Lives(), 5);
  EXPECT_EQ(Holder().TimeForReps(), "Full");
}

TEST_F(Living, TimeAwayIsCreditedInWholeLivesAndTheRestCarriesOver) {
  // Each case has 1 life and 598 seconds to the next. After 4500 seconds lives have come at 598,
  // 2398 and 4198, which makes 4, and the 302 left over leave 1800 - 302 = 1498, or 24:58. An exit
  // in the future (-7200) credits nothing, and 1e8 stops at 5 lives.
  const struct {
    double away;
    int lives;
    const char* countdown;
  } cases[] = {{-7200, 1, "09:5"}, {300, 1, "04:5"}, {900, 2, "24:5"}, {4500, 4, "24:5"}, {1e8, 5, "Full"}};
  for (const auto& [away, lives, countdown] : cases) {
    SCOPED_TRACE(away);
    Prefs().SetFloat("RestLifeTimer", 598);
    Prefs().SetString("DateOfExit", ToIso(Now() - std::chrono::seconds(long(away))));
    StartWithLives(1);
    EXPECT_EQ(Lives(), lives);
    EXPECT_THAT(Holder().TimeForReps(), StartsWith(countdown));
    Quit();
  }
}

TEST_F(Living, LivesComeBackWhileTheComputerSleepsWithTheGameOpen) {
  StartWithLives(0);
  // The clock jumps with no frame and no exit in between. 4000 seconds are two lives and 400 over,
  // leaving 1400, or 23:20, less the second waited.
  dynamic_cast<VirtualClock&>(const_cast<WallClock&>(Game().clock)).Advance(4000);
  Wait(1);
  EXPECT_EQ(Lives(), 2);
  EXPECT_THAT(Holder().TimeForReps(), StartsWith("23:1"));
}

TEST_F(Living, AKillNeitherLosesTimeNorCountsItTwice) {
  StartWithLives(0);
  Away(2000);
  Wait(5);
  // By now 2005 seconds have counted: one life and 205 over, leaving 1595, or 26:35. Crediting the
  // 2000 again after the Kill would make 2 lives.
  Kill();
  Begin();
  EXPECT_EQ(Lives(), 1);
  EXPECT_THAT(Holder().TimeForReps(), StartsWith("26:3"));
}

TEST_F(Living, TimeAwayCountsOnlyWhenTheServerAgreesOnTheDate) {
  config.clockCheckUrl = "https://clock.example/";
  // The device claims a full day away, enough for all five lives. A server date of the 30th
  // contradicts that, so nothing is credited.
  for (const auto& [serverDay, lives] : {std::pair("Sat, 30", 0), std::pair("Sun, 31", 5)}) {
    script.Serve(config.clockCheckUrl, "", {{"date", serverDay + std::string(" Jan 2027 09:00:00 GMT")}});
    SetDate("2027-01-31T09:00:00");
    Prefs().SetString("DateOfExit", "2027-01-30T09:00:00Z");
    StartWithLives(0);
    EXPECT_EQ(Lives(), lives);
    Quit();
  }
}

TEST_F(Living, TheHeartButtonSellsAFullRefillForFiveGems) {
  StartWithLives(0);
  AddLivesCounter(Game().Canvas(), {});
  Prefs().SetInt("diamondsCount", 4);
  Tap("Plus");
  Tap("BuyWithGemsBtn");
  WaitUntilShown("You Don't have Enough Gems.");
  Tap("Close");
  WaitUntilGone("NotEnoughPopUp");
  EXPECT_EQ(Lives(), 0);

  Prefs().SetInt("diamondsCount", 5);
  TapAndWait("BuyWithGemsBtn");
  EXPECT_EQ(Gems(), 0);
  EXPECT_EQ(TextOf("Count"), "5");
  WaitUntilGone("LifeCongImg", 1.3);
  EXPECT_FALSE(CanTap("Plus"));

  // The life is spent first because spending is free under unlimited lives, and with all 5 left
  // Plus would be disabled for being full.
  Holder().SpendLife(1);
  Holder().AddUnlimitedLife(1);
  Frame();
  EXPECT_FALSE(CanTap("Plus")) << "a refill is worth nothing while lives are unlimited";
}

TEST_F(Living, TheLifeShopChargesForWhatItsCardsSay) {
  StartWithLives(0);
  Spawn("NoLifePopup");
  Tap("LifeShopBtn");
  TapAndWait("3000 Gems/BuyLife01");
  TapAndWait("1500 Gems/BuyGems1500");
  EXPECT_THAT(script.purchasesStarted, ElementsAre("com.zestova.kitchen.3000gems", "com.zestova.kitchen.1500gems"));
  Tap("InfoBtn2");
  WaitUntilShown("InfoPanel2");
}

TEST_F(Living, UnlimitedLivesAddUpCostNothingAndEnd) {
  StartWithLives(3);
  Holder().AddUnlimitedLife(0.5);
  EXPECT_EQ(Holder().TimeForReps(), "30:00");
  Holder().AddUnlimitedLife(24);
  EXPECT_EQ(Holder().TimeForReps(), "24:30:00");
  Holder().SpendLife(1);
  EXPECT_EQ(Lives(), 3);

  // 25 hours outlast the 24:30:00 held, so the next hour counts from now and not from the end
  // already passed.
  Restart(25 * 3600);
  Begin();
  EXPECT_FALSE(Holder().HasUnlimitedLives());
  Holder().AddUnlimitedLife(1);
  EXPECT_EQ(Holder().UnlimitedLivesEnd(), Now() + 1h);
  Away(3602);
  EXPECT_FALSE(Holder().HasUnlimitedLives());
}

TEST_F(Living, TheTutorialIsArmedOnceAndNotByTheFirstLevel) {
  StartWithLives(3);
  // Level 0 arms nothing, level 4 does, and level 9 leaves the 4 in place. The fourth spend finds
  // no life left, and the count stays at 0.
  for (const auto& [level, armedAt] : {std::pair(0, 0), std::pair(4, 4), std::pair(9, 4), std::pair(9, 4)}) {
    Shared<Selection>().levelNum = level;
    Holder().SpendLife(1);
    EXPECT_EQ(Prefs().GetInt("MissingMedalLevel"), armedAt);
    EXPECT_EQ(Prefs().Flag("canShowLifeTutorial"), armedAt > 0);
  }
  EXPECT_EQ(Lives(), 0);
}

TEST_F(Living, LeavingWithLivesMissingSchedulesOneReminder) {
  StartWithLives(2);
  Away(24 * 3600);
  // The day away has refilled the three missing lives, so this second departure adds no reminder.
  Away(1);
  ASSERT_EQ(script.notifications.size(), 1u);
  EXPECT_EQ(script.notifications[0].delay, 24min);
  EXPECT_EQ(script.notifications[0].title, "Zestova");
}

TEST_F(Living, QuittingALevelCostsALifeOnlyWhenConfirmed) {
  StartWithLives(3);
  Game().Screens().Register("LevelsLayer", {[](Run&) {}}); // The real map would restart time by itself.
  Game().time.scale = 0;
  Object& popup = Spawn("LooseLifePopup");
  bool cancelled = false;
  popup.Require<LooseLife>().cancelled.Connect(popup, [&] { cancelled = true; });
  Tap("Stay");
  WaitUntil([&] { return cancelled; });
  EXPECT_EQ(Lives(), 3);

  popup.Show();
  Tap("Quit");
  WaitForScreen("LevelsLayer");
  EXPECT_EQ(Lives(), 2);
  EXPECT_EQ(Game().time.scale, 1);
}

TEST_F(Living, AQuickDoubleClickOnQuitCostsOneLife) {
  StartWithLives(3);
  Game().Screens().Register("LevelsLayer", {[](Run&) {}});
  Spawn("LooseLifePopup");
  // The point is taken once, so the second tap lands there whatever the first has done to the
  // popup.
  const Vec2 quit = CentreOf("Quit");
  TapAt(quit);
  TapAt(quit);
  WaitForScreen("LevelsLayer");
  EXPECT_EQ(Lives(), 2);
}

} // namespace

} // namespace zestova
