/*
 * Plays short restaurant levels and checks what the running controller does with seats, coins, the
 * clock, introductions and boosters. A test sets the level's values, such as orders and targets,
 * before it calls Begin(), then steers play by serving, tapping and waiting. Seated(n) counts
 * customers from zero and doubles as a wait for that customer. Preferences carry over from one
 * level to the next within a test.
 */
#include "level/controller/level_clock.h"
#include "level/controller/main_game_controller.h"
#include "level/tutorial_state.h"
#include "support/bare_level.h"

namespace zestova {
namespace {

class LevelFlow : public BareLevel {
protected:
  MainGameController& Controller() { return *Instance<MainGameController>(); }
  int TimeLeft() { return Controller().parts.clock->TimeLeft(); }
  // Named after the seat, not the customer: seat 3 gives "Coins03". The name therefore also finds
  // the next pile on that seat.
  static std::string PileOf(const CustomerController& customer) { return Key("Coins0", customer.mySeat); }
};

TEST_F(LevelFlow, ASeatIsBlockedUntilItsCoinsAreTappedOrSwept) {
  orders.assign(6, "D"), customerDelay = 0.5f;
  Begin();
  for (int number = 0; number < 4; ++number) Seated(number);
  WaitUntil([&] { return Game().time.SinceScreenLoad() > 9.1f; });

  const int seat = Seated(0).mySeat;
  const std::string pile = PileOf(Seated(0));
  Serve(Seated(0), "D");
  Wait(4);
  // Four seconds are eight times the delay, yet the fifth customer has not come in, because the
  // pile still holds the seat.
  EXPECT_EQ(CustomerCount(), 3);
  Tap(pile);
  EXPECT_FALSE(Shown(pile));
  // The pile goes up in a sparkle; no coin flies off, since the coins were counted when they were paid.
  EXPECT_TRUE(Shown("Sparkle"));
  EXPECT_FALSE(Shown("FlyingCoin"));
  EXPECT_EQ(State().totalMoneyMade, 5);
  EXPECT_EQ(Seated(4).mySeat, seat);

  Serve(Seated(4), "D");
  Wait(1);
  EXPECT_TRUE(Shown(pile));
  // Nobody taps this second pile. It has to vanish by itself before the last customer can take the
  // seat.
  WaitUntilGone(pile, 4.7);
  EXPECT_EQ(Seated(5).mySeat, seat);
}

TEST_F(LevelFlow, RunningOutOfCustomersEndsAnEarlyLevelAndOffersMoreInALaterOne) {
  for (const int index : {4, 5}) {
    level = index;
    Begin();
    Serve(Seated(0), "D");
    WaitUntil([&] { return State().gameIsFinished || Shown("OutOfCustomers"); });
    // The wait ends on either outcome. Level 4 must have finished outright, while for level 5 an
    // unfinished game leaves the popup as what ended the wait.
    EXPECT_EQ(State().gameIsFinished, index == 4);
  }
}

TEST_F(LevelFlow, TheLastSecondOffersMoreTimeOnlyWhileTheTargetIsUnmet) {
  // One dish pays 5 coins, the whole target. The first run misses it by serving nothing, and the
  // second meets it with half of the order.
  orders = {"D,D"}, seconds = 8, targets.coins = 5;
  Begin();
  WaitUntilShown("AddTime-Popup");
  Wait(2);
  EXPECT_EQ(TimeLeft(), 1);
  EXPECT_FALSE(State().gameIsFinished);

  Quit();
  Begin();
  Serve(Seated(0), "D");
  WaitUntil([&] { return State().gameIsFinished; });
  EXPECT_EQ(TimeLeft(), 0);
  EXPECT_FALSE(Shown("AddTime-Popup"));
}

TEST_F(LevelFlow, ThreeStarsCloseTheDoorAndNoOfferOpensAfterTheEnd) {
  orders = {"D,D", "D"}, customerDelay = 5, targets.coins = 3, targets.trash = 0, stars = {3, 4, 5};
  Begin();
  CustomerController& customer = Seated(0);
  Serve(customer, "D");
  // The 5 coins of one dish reach the third star. Six seconds exceed the delay of five, so an open
  // door would have let the second customer in.
  Wait(6);
  EXPECT_EQ(CustomerCount(), 1);
  EXPECT_TRUE(Controller().parts.ui.restaurantClosedBoard->IsShown());

  Serve(customer, "D");
  WaitUntil([&] { return Controller().HasEnded(); });
  Prefs().SetInt("TrashedDishes", 1);
  Frame();
  EXPECT_FALSE(Shown("SaveMessage"));
}

TEST_F(LevelFlow, AnIntroductionStandsStillUntilItsFirstCustomerLeaves) {
  level = 2, orders = {"CD3", "D"};
  Begin();
  CustomerController& first = Seated(0);
  const int timeLeft = TimeLeft();
  Wait(10);
  EXPECT_TRUE(Shown("Freezed"));
  EXPECT_EQ(TimeLeft(), timeLeft);
  EXPECT_EQ(first.currentCustomerPatience, first.customerPatience);
  EXPECT_EQ(CustomerCount(), 1);

  Serve(first, "CD3");
  Seated(1);
  EXPECT_TRUE(Prefs().Flag("isRes5D3TopingServed"));
  EXPECT_LT(TimeLeft(), timeLeft);
}

TEST_F(LevelFlow, AFinishedRestaurantNeverWaitsForAnIntroductionAgain) {
  restaurant = 1, level = 19;
  Begin();
  Serve(Seated(0), "D");
  EXPECT_TRUE(Prefs().Flag("isStopedForRes1"));

  // The flag stored at level 19 carries over to this earlier level of the same restaurant, so
  // nothing freezes and the appetizer's flag stays unset.
  level = 2;
  Begin();
  Serve(Seated(0), "D");
  EXPECT_FALSE(Shown("Freezed"));
  EXPECT_FALSE(Prefs().Flag("isAppatizerServed"));
}

TEST_F(LevelFlow, TheFirstTutorialLetsInTwoAndLeavesTheBoostersAlone) {
  orders.assign(4, "D"), onboarded = false;
  Prefs().SetInt("CustomerCount", 7);
  Begin();
  Shared<TutorialState>().isTutorialActive = true;
  Wait(15);
  EXPECT_EQ(CustomerCount(), 2);
  // This stored number is not what the CustomerCount() helper returns: two customers came in, and
  // the 7 must not move.
  EXPECT_EQ(Prefs().GetInt("CustomerCount"), 7);
  Shared<TutorialState>().isTutorialActive = false;
  Seated(2);
}

TEST_F(LevelFlow, CustomersComeAgainAfterAHintThatFoundEverySeatTaken) {
  orders.assign(5, "D"), customerDelay = 0.5f;
  Prefs().SetFlag("CheckForTutorial", true);
  Begin();
  Seated(3);
  Shared<TutorialState>().isTutorialActive = true;
  Wait(1);
  Shared<TutorialState>().isTutorialActive = false;
  Serve(Seated(0), "D");
  Seated(4);
}

TEST_F(LevelFlow, CandiesHoldOnlyThoseWhoAreThereAndTheCupcakeRefills) {
  orders = {"D", "D"}, customerDelay = 4;
  Prefs().SetInt("CandyCount", 1);
  Prefs().SetInt("CupCakeCount", 2);
  Begin();
  Prefs().SetFlag("isCupCakeSelected", true);
  Controller().FillCustomerPatience();
  Wait(3.1);
  EXPECT_FALSE(Prefs().Flag("isCupCakeSelected")) << "a cupcake in an empty room must not lock its button";

  CustomerController& early = Seated(0);
  Controller().FreezeCustomerPatience();
  const float held = early.currentCustomerPatience;
  Wait(9.5);
  CustomerController& late = Seated(1);
  EXPECT_EQ(early.currentCustomerPatience, held);
  // The candies were handed out before this customer came, so this patience runs down from 30
  // while the early one's stands still.
  EXPECT_LT(late.currentCustomerPatience, 29);
  EXPECT_FALSE(Game().FindTagged("Candy").empty());
  Wait(3);
  EXPECT_LT(early.currentCustomerPatience, held);
  EXPECT_TRUE(Game().FindTagged("Candy").empty());

  Controller().FillCustomerPatience();
  Wait(0.5);
  EXPECT_EQ(late.currentCustomerPatience, 30);
  // One candy and both cupcakes are spent, including the cupcake used in the empty room.
  EXPECT_EQ(Prefs().GetInt("CandyCount") + Prefs().GetInt("CupCakeCount"), 0);
}

TEST_F(LevelFlow, ACupcakeIsNotWastedOnCustomersWhomTheCandiesHold) {
  Prefs().SetInt("CandyCount", 1);
  Prefs().SetInt("CupCakeCount", 1);
  Begin();
  CustomerController& customer = Seated(0);
  Wait(10);
  Controller().FreezeCustomerPatience();
  Wait(0.5);
  Controller().FillCustomerPatience();
  Wait(3);
  EXPECT_EQ(customer.currentCustomerPatience, 30);
}

TEST_F(LevelFlow, TheTimeStopGivesTwentySecondsOnceForTwoGems) {
  customerDelay = 60;
  Begin();
  Prefs().SetInt("diamondsCount", 2);
  Controller().FreezeTime();
  Wait(5.5);
  EXPECT_EQ(TimeLeft(), 215);
  Controller().FreezeTime();
  EXPECT_EQ(TimeLeft(), 215);
  EXPECT_TRUE(Shown("NotEnoughPopUp"));
}

} // namespace
} // namespace zestova
