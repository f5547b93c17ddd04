/*
 * Checks when the special offers, the timed offer and the day countdown appear, what their labels
 * read and when they end. Their progress is kept in Prefs, so it carries over from one visit or
 * start to the next, and the order of the visits within a test matters. Labels are often compared
 * by their beginning, because a few frames pass before they are read.
 */
#include "engine/widgets/button.h"
#include "services/offers/count_down_timer.h"
#include "services/offers/sp_timer_btn.h"
#include "services/offers/special_offer_script.h"
#include "support/services_journey.h"

namespace zestova {

namespace {

using testing::ElementsAre;
using testing::StartsWith;

class Offers : public ServicesJourney {
protected:
  bool OpensOnAVisit(bool duringTutorial = false) {
    Begin();
    // The tutorial check has to be replaced before the Wait, whose frames give the popup its
    // chance to open.
    AddSpecialOffers(Game().Canvas()).isTutorialActive = [=] { return duringTutorial; };
    Wait(0.1);
    return Shown("SOPopupStore");
  }
};

TEST_F(Offers, TheSpecialOffersOpenByThemselvesOnceAndNeverOverATutorial) {
  Begin();
  // The helper's own Begin keeps these prefs. Three visits leave the popup closed, the third under
  // a tutorial, and the fourth opens it and puts SOcounterCompare back to 0.
  Prefs().SetInt("SOcounter", 2);
  EXPECT_FALSE(OpensOnAVisit());
  EXPECT_FALSE(OpensOnAVisit());
  EXPECT_FALSE(OpensOnAVisit(true));
  Prefs().SetFlag("SpecialOffer2Purchased", true);
  EXPECT_TRUE(OpensOnAVisit());
  EXPECT_EQ(Prefs().GetInt("SOcounterCompare"), 0);
  Wait(0.4);
  EXPECT_TRUE(CanTap("SO1Btn"));
  EXPECT_FALSE(CanTap("SO2Btn"));

  Tap("FreeGemsBtn");
  const int gems = Gems();
  TapAndWait("WatchBtn");
  EXPECT_EQ(Gems(), gems + 2);
  for (int visit = 0; visit < 4; ++visit) EXPECT_FALSE(OpensOnAVisit());
}

TEST_F(Offers, TheTimedOfferSellsUntilItsCountdownEnds) {
  Begin();
  CountDownTimer& timer = AddTimedOffer(Game().Canvas(), Game().Canvas(), {});
  timer.ended.Connect(timer, [&] { timer.parts.button->Self().Hide(); });
  timer.parts.button->Self().Show();
  Frame();
  timer.StartGame(3600);
  EXPECT_EQ(TextOf("EObtn"), "59:59");
  // The label runs a second ahead of the time given: 66 seconds read 1:05, and 3.5 read 00:02
  // further down.
  timer.StartGame(66);
  EXPECT_EQ(TextOf("EObtn"), "1:05");
  EXPECT_EQ(Prefs().GetString("ExitTimeCountDown"), ToIso(Now()));
  script.checkout = PlatformScript::Checkout::IsCancelled;
  Tap("EObtn");
  Tap("BuyEO");
  WaitUntilGone("EOpopup");
  EXPECT_THAT(script.purchasesStarted, ElementsAre("com.zestova.kitchen.specialoffer1"));

  Tap("EObtn");
  timer.StartGame(3.5f);
  EXPECT_EQ(TextOf("TimeLeft"), "00:02");
  Wait(2.1);
  EXPECT_EQ(TextOf("TimeLeft"), "00:00");
  EXPECT_FALSE(Shown("EObtn"));
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(Prefs().GetFloat("SOcountdown", -1), 0);
  WaitUntilGone("EOpopup", 1);
}

TEST_F(Offers, TheTimedOffersHourRunsOnWhileAwayAndDoesNotComeBack) {
  for (const char* seen : {"FirstTimeOnLevelScreen", "CanStartSOcountdown"}) Prefs().SetFlag(seen, true);
  Open("LevelsLayer");
  Away(600);
  Wait(0.1);
  EXPECT_THAT(TextOf("EObtn"), StartsWith("49:5"));

  Restart(600);
  Open("LevelsLayer");
  EXPECT_THAT(TextOf("EObtn"), StartsWith("39:5"));

  // About 2400 seconds were left, so these 3000 use them up. The short restart after it shows that
  // the end is remembered and a brief absence does not revive the offer.
  Restart(3000);
  Restart(1);
  Open("LevelsLayer");
  EXPECT_FALSE(Shown("EObtn"));
}

TEST_F(Offers, TheDayCountdownCatchesUpAndStopsAfterMoreThanADayAway) {
  const auto labelAfter = [&](int hours) {
    Begin();
    Away(hours * 3600);
    AddDayCountdown(Game().Canvas(), {});
    Wait(0.1);
    return TextOf("SpTimer");
  };
  // The calls build on each other: 3 hours away leave just under 21, 25 more pass the end and stop
  // at zero, and the visit after that starts a new day.
  EXPECT_EQ(labelAfter(0), "23:59:59");
  EXPECT_THAT(labelAfter(3), StartsWith("20:59:5"));
  EXPECT_EQ(labelAfter(25), "00:00:00");
  EXPECT_THAT(labelAfter(0), StartsWith("23:59:5"));
}

} // namespace

} // namespace zestova
