/*
 * Ends levels with a chosen sum of coins and checks what is saved and where the player is led
 * next. Finish does the common part: it begins the level, writes the coins into the state, raises
 * gameIsFinished and waits for the win or loss popup. Saved data lasts from one Finish to the next
 * within a test, so later plays build on the stars, keys and counters of earlier ones. Kill closes
 * the game without its popup being answered, which shows what had been saved by then.
 */
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/screen_names.h"
#include "level/controller/main_game_controller.h"
#include "level/popups/result/win_popup.h"
#include "support/bare_level.h"

namespace zestova {
namespace {

struct LevelEnding : BareLevel {
  LevelEnding() {
    level = 3;
    targets.coins = 10;
    stars = {10, 20, 30};
  }

  /// Plays the level to its popup, with that many coins earned.
  void Finish(int coins, int starsForKey = 2) {
    Begin();
    Shared<GameData>().RequiredStarsForMedal = starsForKey;
    State().totalMoneyMade = coins;
    // Kept different from the total so that a test can tell which of the two sums a counter is fed
    // from.
    State().moneyMade = 7;
    State().gameIsFinished = true;
    WaitUntilShown(coins >= targets.coins ? "GameWinPopup" : "EndGamePopup");
    Wait(1.6);
  }

  void CloseLevelStartPopup() {
    Tap("LevelDescpPopup(copy)/Body/Trim/Close");
    WaitUntilGone("LevelDescpPopup");
  }
};

TEST_F(LevelEnding, StarsNeverDropAndTheKeyComesOnce) {
  // What must be saved after each play, except keyShown, which is the key won in that play alone.
  struct Play {
    int coins, stars, keys, twoStar, threeStar;
    const char* keyShown;
  };
  Prefs().SetInt("r6l4", -1);
  int wallet = 0;
  // 19 coins give one star, too few for a key. 20 give the second star and the key, 30 a third
  // star but no second key, and 10 leave the three stars standing.
  for (const Play play :
       {Play{19, 1, 0, 0, 0, "0"}, {20, 2, 1, 1, 0, "1"}, {30, 3, 1, 1, 1, "0"}, {10, 3, 1, 1, 1, "0"}}) {
    SCOPED_TRACE(play.coins);
    Finish(play.coins);
    EXPECT_EQ(Prefs().GetInt("r6l3"), play.stars);
    EXPECT_EQ(TextOf("StarCount"), std::to_string(play.stars));
    EXPECT_EQ(Shown("big-star-socket/Star3"), play.stars == 3);
    EXPECT_EQ(Prefs().GetInt("Keys"), play.keys);
    EXPECT_EQ(TextOf("MedalCount"), play.keyShown);
    EXPECT_EQ(Prefs().GetInt("AC_twoStar"), play.twoStar);
    EXPECT_EQ(Prefs().GetInt("AC_threeStar"), play.threeStar);
    // The purse adds up over the plays to 19, 39, 69 and 79. The addition stands inside the check,
    // so the line must run once for each play.
    EXPECT_EQ(Prefs().GetInt("coinsCount"), wallet += play.coins);
    EXPECT_EQ(Prefs().GetInt("C_LevelWinCount"), 1);
  }
  Kill();
  // It began at -1, the mark of a locked level. Winning the level before it raises it to 0, open
  // and without stars.
  EXPECT_EQ(Prefs().GetInt("r6l4"), 0);
  EXPECT_EQ(Prefs().GetInt("HighestUnlockedLevel"), 4);
  EXPECT_EQ(Prefs().GetInt("AC_LevelsWon"), 1);
  EXPECT_EQ(Prefs().GetInt("C_LevelPlayCount"), 4);
  EXPECT_EQ(Prefs().GetInt("MissingMedalLevel"), 3);
}

TEST_F(LevelEnding, AGameClosedAtTheBellKeepsTheStarsWithTheCoins) {
  Begin();
  State().totalMoneyMade = 30;
  State().gameIsFinished = true;
  // Stops at the first moment the coins are in the purse, before any popup is awaited. Stars, key
  // and the next level must have been saved by then, or closing the game would pay without them.
  WaitUntil([&] { return Prefs().GetInt("coinsCount") > 0; });
  Kill();
  EXPECT_EQ(Prefs().GetInt("r6l3"), 3);
  EXPECT_EQ(Prefs().GetInt("Keys"), 1);
  EXPECT_EQ(Prefs().GetInt("HighestUnlockedLevel"), 4);
}

TEST_F(LevelEnding, DoubleCreditPaysTwiceAndIsThenUsedUp) {
  Prefs().SetFlag("isDoubleProfitSelected", true);
  Finish(12);
  EXPECT_EQ(TextOf("CoinsCount"), "24");
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 24);
  EXPECT_EQ(Prefs().GetInt("AC_doubleBWin"), 1);
  EXPECT_FALSE(Prefs().Flag("isDoubleProfitSelected"));
}

TEST_F(LevelEnding, FromTheBellOnNothingChangesTheResult) {
  Begin();
  State().totalMoneyMade = 10;
  State().gameIsFinished = true;
  Frame();
  EXPECT_FALSE(CanTap("PauseBtn"));
  // Coins that come after the bell would be worth three stars, but the result stays at the one
  // star that 10 coins earned.
  State().totalMoneyMade = 30;
  EXPECT_FALSE(Instance<MainGameController>()->OfferSaveMe(SaveMeMessage::Trashed));
  WaitUntilShown("GameWinPopup");
  EXPECT_EQ(Prefs().GetInt("r6l3"), 1);
  // Asserted, not expected, because the next line reads the first event and there must be one.
  ASSERT_EQ(script.EventsNamed("level_finish").size(), 1u);
  EXPECT_EQ(script.EventsNamed("level_finish")[0]["result"], AnalyticsValue("win"));
}

TEST_F(LevelEnding, NobodyIsLostBehindThePopup) {
  Begin();
  Seated(0).currentCustomerPatience = 1;
  State().totalMoneyMade = 10;
  State().gameIsFinished = true;
  // Six seconds are well past the one second of patience left, so a customer still being timed
  // would be lost by now.
  Wait(6);
  EXPECT_EQ(Prefs().GetInt("C_LossCustomer"), 0);
}

TEST_F(LevelEnding, AWinAsksTheMapForTheHintThatIsDue) {
  const std::pair<int, const char*> hints[] = {{0, "canShowWelcomeMessage"},
                                               {1, "MedalImportanceTut"},
                                               {2, "CanShowFirstMedalMissingTutorial"},
                                               {19, "canShowMedalTutorial"}};
  Prefs().SetFlag("TutRes06_09", true);
  for (const auto& [wonLevel, flag] : hints) {
    level = wonLevel;
    // The level played is the newest one open, so each win counts as the first of that level.
    Prefs().SetInt("HighestUnlockedLevel", level);
    EXPECT_FALSE(Prefs().Flag(flag)) << flag;
    Finish(10);
    EXPECT_TRUE(Prefs().Flag(flag)) << flag;
  }
}

TEST_F(LevelEnding, TheLastKeyOpensTheNextRestaurantOnce) {
  level = 19;
  // The win brings the twentieth key, which opens restaurant 1 and turns its first level from
  // locked to 0.
  Prefs().SetInt("Keys", 19);
  Prefs().SetInt("r1l0", -1);
  Prefs().SetFlag("isAppatizerServed", true);
  Finish(30);
  EXPECT_EQ(Prefs().GetInt("latestUnlockedRestaurant"), 1);
  EXPECT_EQ(Prefs().GetInt("r1l0"), 0);
  EXPECT_TRUE(Prefs().Flag("canUnlockNewRes"));
  EXPECT_FALSE(Prefs().Flag("isAppatizerServed"));

  // Stars already won there must survive a second win of this level, and the restaurant must not
  // be counted as opened again.
  Prefs().SetInt("r1l0", 2);
  Finish(30);
  EXPECT_EQ(Prefs().GetInt("AC_restUnlock"), 1);
  EXPECT_EQ(Prefs().GetInt("r1l0"), 2);
}

TEST_F(LevelEnding, TheLastKeyOfAllEndsTheGameAndEveryWinAfterCountsAgain) {
  restaurant = 8;
  level = 29;
  Prefs().SetInt("latestUnlockedRestaurant", 8);
  // One short of the last key. The first win brings it, and from then on each win raises the
  // counter, whether or not it earns a key.
  Prefs().SetInt("Keys", 214);
  Prefs().SetFlag("RateUs", true);
  for (const int wins : {1, 2}) {
    Finish(30);
    EXPECT_TRUE(Prefs().Flag("HasGameEnded"));
    EXPECT_EQ(Prefs().GetInt("AC_restUnlock"), wins);
  }
  restaurant = 6, level = 3;
  // 9 coins miss the target of 10, so this loss leaves the counter at 2, and the win after it
  // makes 3.
  Finish(9);
  EXPECT_EQ(Prefs().GetInt("AC_restUnlock"), 2);
  Finish(10);
  EXPECT_EQ(Prefs().GetInt("AC_restUnlock"), 3);
  EXPECT_EQ(Prefs().GetInt("latestUnlockedRestaurant"), 8);
  Tap("NextBtn");
  WaitForScreen(kMapScreen);
}

TEST_F(LevelEnding, NextAndReplayChooseBetweenThisLevelAndTheOneAfter) {
  level = 19;
  Prefs().SetInt("latestUnlockedRestaurant", 1);
  Prefs().SetInt("Keys", 21);
  Finish(30);
  // Each choice is also made twice running, since every tap must be counted from the level just
  // won: two taps on Next give 20 both times, not 21.
  for (const bool next : {true, true, false, false, true}) {
    Tap(next ? "NextBtn" : "ReplayBtn");
    const Selection& selection = Shared<Selection>();
    EXPECT_EQ(selection.levelNum, next ? 20 : 19);
    // levelNum runs on across restaurants, while resLevel starts again at 0 in each, so level 20
    // is the first of the next one.
    EXPECT_EQ(selection.resLevel, next ? 0 : 19);
    EXPECT_EQ(selection.selectedResScene, resSceneNames[next ? 1 : 6]);
    CloseLevelStartPopup();
  }
}

TEST(NextButton, LeadsToTheMapWhileItHasSomethingToSay) {
  SaveStore prefs;
  // Works on a bare store without a running game. Level 9 leads back only until its hint is marked
  // as seen, 19 as long as keys are missing, and a medal hint that is due sends any level back,
  // even 8.
  const auto returns = [&](int level) { return GetCanReturn(prefs, {.levelNum = level, .resLevel = level}); };
  EXPECT_FALSE(returns(8));
  EXPECT_TRUE(returns(9));
  prefs.SetFlag("TutLevelScreen5", true);
  EXPECT_FALSE(returns(9));
  EXPECT_TRUE(returns(19)) << "keys are missing";
  prefs.SetFlag("canShowMedalTutorial", true);
  EXPECT_TRUE(returns(8));
}

TEST_F(LevelEnding, PromptsTakeThePlaceOfTheInterstitialWhenTheyAreDue) {
  Prefs().SetInt("HighestUnlockedLevel", 4);
  Finish(30);
  EXPECT_FALSE(Shown("Orv_RatePopUp")) << "there is no store page to rate the game on";
  EXPECT_FALSE(Prefs().Flag("RateUs"));

  Prefs().SetString("packageURL", "https://store.example/zestova");
  Prefs().SetInt("GameOverCounter", 4);
  Finish(30);
  EXPECT_TRUE(Shown("Orv_RatePopUp"));

  Prefs().SetInt("RateCounter", 0);
  Prefs().SetInt("AdsCounter", 7);
  Prefs().SetInt("CanShowGameWinAds", 1);
  Prefs().SetString("CanRate", "YES");
  Finish(30);
  // No prompt is due yet, so the interstitial is shown. The next win brings the prompt, and the
  // count must stay at 1.
  EXPECT_EQ(script.adsShown.size(), 1u);
  Finish(30);
  EXPECT_TRUE(Shown("Orv_AdsPopUp"));
  EXPECT_EQ(script.adsShown.size(), 1u);
}

TEST_F(LevelEnding, LossesCostALifeEachAndTheThirdLeadsToTheUpgrades) {
  Prefs().SetFlag("TutRes06_018", true);
  Prefs().SetFlag("NotAgainEver", true);
  Finish(9);
  // A loss pays nothing into the purse, though the 7 coins made still go to the counter of earned
  // coins.
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 0);
  EXPECT_EQ(Prefs().GetInt("AC_ErndCoins"), 7);
  EXPECT_FALSE(CanTap("KitchenUpgradeBtn"));
  Tap("Replay");
  WaitUntilShown("LevelDescpPopup");

  Finish(9);
  Finish(9);
  EXPECT_EQ(Prefs().GetInt("Lifes"), 2);
  // The third loss sets the count back to 0 and raises the flag for the upgrades. Three lives are
  // gone, which leaves 2.
  EXPECT_EQ(Prefs().GetInt("gameLoosCounter"), 0);
  EXPECT_TRUE(State().OpenKitchenUpgrade);
  Tap("Return");
  WaitForScreen(kMapScreen);
}

TEST_F(LevelEnding, TheLossPopupPaysForAVideo) {
  Finish(0);
  Tap("gemsBtn");
  Tap("WatchBtn");
  WaitUntilShown("DoubleRewardPopup");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 2);
}

TEST_F(LevelEnding, TheWinButtonExistsOnlyWithTheTestSwitch) {
  Begin();
  EXPECT_FALSE(Game().Canvas().Find("DebugWin"));
  // The switch and the new target are set between the two games, so that the second Begin starts
  // with them.
  Quit();
  testingSwitch = true;
  mainTarget = "dishes";
  // No dish is served, so only the button can bring the win and its three stars.
  targets.dishes = 10;
  Begin();
  Seated(0);
  Tap("debugBtn");
  Tap("win3StarBtn");
  WaitUntilShown("GameWinPopup");
  EXPECT_EQ(Prefs().GetInt("r6l3"), 3);
}

} // namespace
} // namespace zestova
