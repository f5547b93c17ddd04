/*
 * Plays levels by taps with the game's clocks running, and checks score, coins, timers and
 * power-ups. A test calls OpenLevel, does what it wants on the goal popup, then calls Begin, after
 * which the level's clock and the customer's patience count down. Many waits end a fraction past a
 * whole second, so that the last tick has come before a timer is read.
 */
#include "engine/draw/image.h"
#include "sidegame/diner.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/tips/tip_counter.h"
#include "sidegame/tips/tips_collect.h"

#include <algorithm>

namespace zestova::sidegame {

TEST_F(Diner, AnOrderIsScoredOnceAndWrongTapsClearTheTray) {
  OpenLevel(2);
  Begin();
  const std::string filling = Wanted();
  Tap("Ingredient1");
  EXPECT_EQ(Wanted(), filling);
  Tap(filling);
  // The order is complete and paid, so these late taps must add nothing to its 3 points.
  for (const std::string& late : {std::string("SideFood1"), filling, filling}) Tap(late);
  EXPECT_EQ(TextOf("MainGoalText"), "3/26");
  EXPECT_EQ(Prefs().GetInt("coins"), 3);

  WaitUntil([&] { return Orders().TakesTaps(); });
  // Serves on until an order has both a burger and at least two side foods; with two it is worth 3
  // + 2 = 5.
  while (Orders().ingredientsList.empty() || Orders().sideFoodOrders.size() < 2) {
    ServeOrder();
    WaitUntil([&] { return Orders().TakesTaps(); });
  }
  const int worth = 3 + int(Orders().sideFoodOrders.size()), before = State().score;
  const std::string burger = Wanted();
  Tap(burger);
  const std::string side = Wanted();
  Tap(side);
  // The side food is already on the tray, so the second tap is a wrong one and clears it: the
  // burger is wanted again.
  Tap(side);
  EXPECT_EQ(Wanted(), burger);
  ServeOrder();
  EXPECT_EQ(State().score, before + worth);
}

TEST_F(Diner, NothingIsScoredForACustomerWhoLeftOrAfterTheTime) {
  OpenLevel(2);
  Begin();
  const std::string filling = Wanted();
  // Patience is 12 seconds here, so the clock has gone from 60 to 48 when the customer leaves.
  WaitUntil([&] { return !Orders().TakesTaps(); }, 12.1);
  EXPECT_EQ(SecondsLeft(), 48);
  Tap(filling);
  WaitUntil([&] { return State().levelOver; }, 50);
  for (int ingredient = 3; ingredient <= 6; ++ingredient) TapOver(Key("Ingredient", ingredient));
  Back();
  WaitUntilShown("LoseMenu");
  EXPECT_EQ(State().score, 0);
  EXPECT_FALSE(Shown("PopUpPause"));
}

TEST_F(Diner, OrdersKeepToTheRecipeRules) {
  OpenLevel(50);
  bool lastHadBurger = false;
  for (int order = 0; order < 300; ++order) {
    Orders().GenerateNewOrder();
    const std::vector<int>& stack = Orders().ingredientsList;
    if (order == 0) {
      EXPECT_TRUE(Orders().sideFoodOrders.empty());
    }
    // std::exchange gives the flag of the order before and stores this one's. A burger is required
    // after an order without one and when there are no side foods, so the first order must have
    // one too.
    if (!std::exchange(lastHadBurger, !stack.empty()) || Orders().sideFoodOrders.empty()) {
      ASSERT_FALSE(stack.empty());
    }
    if (stack.empty()) continue;
    EXPECT_EQ(stack.front(), kBottomBun);
    // The first top bun found is the last item, so there is exactly one.
    EXPECT_EQ(std::ranges::find(stack, kTopBun), stack.end() - 1);
    EXPECT_GE(stack[stack.size() - 2], kFirstFilling);
    EXPECT_EQ(std::ranges::adjacent_find(stack), stack.end());
  }
  for (int look = 0; look < kCustomerTypes * kLooksOfType; ++look) {
    Require("CharacterHolder").Require<CharacterChanger>().ChangeCharacter(look);
    Game().Draw();
  }
}

TEST_F(Diner, TheBackKeyPausesAndAQuickResumeKeepsOneClock) {
  OpenLevel(2);
  Back();
  EXPECT_FALSE(Shown("PopUpPause"));
  Begin();
  Back();
  // This press comes right after the first and must not close the popup again.
  Back();
  Wait(3);
  EXPECT_TRUE(Shown("PopUpPause"));
  EXPECT_EQ(TextOf("TimerText"), "01:00");
  Back();
  for (int again = 0; again < 3; ++again) {
    Tap("ButtonPause");
    Tap("ButtonResume");
  }
  // Were each resume to start a countdown of its own, several would run at once; one alone takes 4
  // from 60 and 4 from 12.
  Wait(4.2);
  EXPECT_EQ(SecondsLeft(), 56);
  EXPECT_EQ(Patience(), 8);
}

TEST_F(Diner, OutsideTheChampionshipTheBackKeyNeitherLeavesNorRestarts) {
  OpenLevel(2);
  Begin();
  for (const int type : {back_key::kHome, back_key::kCloseMessage}) {
    Instance<MenuManager>()->ChangePopUpType(type);
    Back();
    EXPECT_TRUE(Orders().TakesTaps()) << type;
    Wait(2);
  }
  EXPECT_FALSE(State().levelOver);
  EXPECT_TRUE(State().gameActive);
  // Two rounds of 2 seconds, neither of them paused: 60 - 4.
  EXPECT_EQ(SecondsLeft(), 56);
}

TEST_F(Diner, ThePursePausesBehindThePriceListUntilTheBackKey) {
  OpenLevel(2);
  Tap("ButtonStart");
  Tap("ButtonCoins");
  EXPECT_FALSE(Shown("ShopHolder"));
  WaitUntil([&] { return State().gameActive; });
  Tap("ButtonCoins");
  Wait(3);
  EXPECT_EQ(SecondsLeft(), 60);
  Back();
  Wait(2.2);
  EXPECT_FALSE(Shown("ShopHolder") || Shown("PopUpPause"));
  EXPECT_EQ(SecondsLeft(), 58);
}

TEST_F(Diner, PatienceCanBeToppedUpAndHeldAndATipCollectsItself) {
  OpenLevel(2);
  Begin();
  CustomerTimer& patience = *Instance<CustomerTimer>();
  Wait(3.5);
  patience.AddTime();
  patience.TimeFreeze();
  Wait(6.5);
  EXPECT_EQ(Patience(), 11);

  ServeOrder();
  Orders().Start(TipCounter::CleanTips(1, Require("Tip").Require<TipsCollect>()));
  WaitUntilGone("Tip", 2);
  EXPECT_EQ(State().tipsEarningsFinal, 3);
}

TEST_F(Diner, AFreezeOutlastsAPauseAndAddedTimeStopsAtTheStart) {
  OpenLevel(21, 1400);
  Begin();
  Tap("AddTimeImage");
  Wait(2.5);
  Tap("AddTimeImage");
  // The clock was at 58, and 10 more seconds would make 68, but it goes no higher than the 60 it
  // started from.
  EXPECT_EQ(TextOf("TimerText"), "01:00");
  Tap("StopTimeImage");
  Tap("StopTimeImage");
  EXPECT_EQ(TextOf("CoinsText"), "400");
  Wait(2);
  Tap("ButtonPause");
  Wait(8);
  EXPECT_TRUE(State().timeFreezeActive);
  Tap("ButtonResume");
  Wait(3.3);
  // The clock stood at 60 when it was frozen; of the 13.3 seconds since then only 3 have counted.
  EXPECT_EQ(SecondsLeft(), 57);
  EXPECT_EQ(Patience(), 7);
  Tap("StopTimeImage");
  EXPECT_FALSE(State().timeFreezeActive);
  EXPECT_EQ(Prefs().GetInt("coins"), 400);
}

TEST_F(Diner, AQuickDoubleClickAddsTimeOnce) {
  OpenLevel(21, 2000);
  Begin();
  // Brings the clock well below 60, where the added 10 seconds would be cut short.
  Wait(25);
  const int before = SecondsLeft();
  const Vec2 button = CentreOf("AddTimeImage");
  TapAt(button);
  TapAt(button);
  EXPECT_EQ(SecondsLeft(), before + 10);
  EXPECT_EQ(Prefs().GetInt("coins"), 1500);
}

TEST_F(Diner, StartPowerUpsAreChargedOnceAndWork) {
  OpenLevel(2, 3400);
  for (const char* card : {"PowerslHolder/Hints", "PowerslHolder/Hints", "TipMaster", "HappyTime"}) Tap(card);
  Wait(1);
  // 3400 less the price of three cards; the second tap on Hints must cost nothing.
  EXPECT_EQ(TextOf("NumberOfCoinsGoal"), "100");
  Begin();
  EXPECT_TRUE(Shown(Wanted() + "/Arrow"));
  ServeOrder();
  EXPECT_EQ(Patience(), 13);
  Tap("Tip");
  TapOver("Tip");
  // Twice the 3 that a tip brings without TipMaster.
  EXPECT_EQ(State().tipsEarningsFinal, 6);

  Tap("ButtonPause");
  Tap("ButtonRestart");
  WaitForScreen("LoadingGamePlayScene");
  WaitForGoalPopup();
  Tap("HappyTime");
  EXPECT_FALSE(State().happyTimePowerActive || State().hintsPowerActive);
  // 100 left at the start, 3 for the order and 6 for the tip; HappyTime, tapped with 109, is not
  // bought.
  EXPECT_EQ(Prefs().GetInt("coins"), 109);
}

TEST_F(Diner, TheLadderGoesOnPastTheStarRecord) {
  OpenLevel(61);
  const std::string record = Prefs().GetString("AllLevels");
  Begin();
  PlayUntilScore(Orders().goal);
  RunOutTheClock();
  EXPECT_EQ(Prefs().GetInt("MiniGameLevelProgress"), 62);
  EXPECT_EQ(Prefs().GetString("AllLevels"), record);
}

/// Ten levels from the parameter on.
class DinerGoals : public Diner, public testing::WithParamInterface<int> {};

TEST_P(DinerGoals, AreReachedAtTwoAndAHalfTapsASecond) {
  for (int level = GetParam(); level < GetParam() + 10; ++level) {
    OpenLevel(level);
    Begin();
    PlayUntilScore(Orders().goal);
    EXPECT_GE(State().score, Orders().goal) << "level " << level;
  }
}

// The parameters are 1, 11, 21 and so on below kLevelsInWorld, and each test covers the ten levels
// from its own.
INSTANTIATE_TEST_SUITE_P(AllLevels, DinerGoals, testing::Range(1, kLevelsInWorld, 10));

} // namespace zestova::sidegame
