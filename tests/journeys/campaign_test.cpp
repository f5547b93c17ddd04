/*
 * Plays the campaign through its screens and popups, tapping what a player would tap, and checks
 * that keys, coins and upgrades lead where they should. The helpers chain into one round: start a
 * level, win it, clear what covers the win popup, go on to the map and close its news. Each
 * expects the screen that the one before it leaves behind, so their order matters.
 */
#include "data/screen_names.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct Campaign : CampaignJourney {
  /// From the level-start popup to the win popup.
  void StartAndWin(int restaurant) {
    Tap("StartBtn");
    WaitUntilGone("LevelDescpPopup");
    // A failed ASSERT returns from this helper only, and the test that called it goes on.
    ASSERT_EQ(Screen(), resSceneNames[restaurant]);
    ASSERT_TRUE(Autoplay().won);
  }
  /// Closes whatever opens over the win popup, such as a new recipe or the rate prompt.
  void ClearTheWinPopup() {
    // Each round closes one popup and waits three seconds for the next to show, until the Next
    // button is free. "Later" is preferred where it is offered, and the wait before the first
    // check gives late popups time to open.
    for (Wait(3); !CanTap("GameWinPopup/Body/NextBtn"); Wait(3)) Tap(CanTap("LaterBtn") ? "LaterBtn" : "Close");
  }
  void TapNext() {
    ClearTheWinPopup();
    Tap("NextBtn");
  }
  void NextLeadsToTheMap() {
    TapNext();
    WaitForScreen(kMapScreen);
  }
  /// Answers and closes whatever the map has to say by itself, such as an achievement or an offer.
  void HearTheNews() {
    // The same kind of loop, with the Home button as the sign that nothing covers the map any
    // more.
    for (Wait(2); !CanTap("HomeBtn"); Wait(2)) Tap(Shown("MessageBox") ? "MessageBox/OkBtn" : "Close");
  }
};

TEST_F(Campaign, ANewcomerIsLedToTheFreeUpgradeAndFindsEverythingAfterARestart) {
  Launch();
  WaitForScreen(kMainMenuScreen);
  Tap("PlayBtn");
  WaitForScreen(kStoryScreen);
  for (int page = 0; page < 4; ++page) {
    Tap("NextBtn");
    Wait(0.4);
  }
  WaitForScreen(resSceneNames[6]);
  ASSERT_TRUE(Autoplay().won);
  NextLeadsToTheMap();

  ReadHint();
  Tap("ContinueBtn");
  ReadHint();
  Tap("Town/6");
  WaitUntilShown("LevelList");
  AnswerHint("Let’s Play Level 02");
  AnswerHint("Beat your target");
  AnswerHint("Serve all the Customers");
  StartAndWin(6);
  NextLeadsToTheMap();

  HearTheNews();
  PickLevel(6, 3);
  AnswerHint("Keys are important");
  AnswerHint("Achieve ");
  StartAndWin(6);
  NextLeadsToTheMap();

  HearTheNews();
  // Taken before the hints, to show below that the upgrade they lead to costs nothing.
  const int coins = Prefs().GetInt("coinsCount");
  PickLevel(6, 4);
  for (const char* hint : {"Upgrade your Kitchen", "You can Upgrade", "You can See", "Press Free"}) AnswerHint(hint);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), coins);
  Wait(1.5);
  Tap("Continue");
  WaitUntilGone("KitchenUpgrades");
  Tap("Level4");
  StartAndWin(6);
  // Kept from before the restart, so the comparison after it shows that the last win was saved.
  const int earned = Prefs().GetInt("coinsCount");

  Restart();
  WaitForScreen(kMainMenuScreen);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), earned);
  // The first day's reward came up as the menu opened.
  Tap("ClaimNow");
  TapOver("ClaimNow");
  WaitUntilShown("DailyRewardPopup/Body/Trim/Close");
  Tap("Close");
  WaitUntilGone("DailyRewardPopup");
  Tap("PlayBtn");
  WaitForScreen(kMapScreen);
  HearTheNews();
  // Four levels have been won by now, each for one key.
  EXPECT_EQ(TextOf("KeyBar"), "4/20");
  EXPECT_EQ(Prefs().GetInt("r6mainIng1"), 2);
  PickLevel(6, 5);
  EXPECT_TRUE(Shown("Level: 5"));
}

TEST_F(Campaign, WinningTheLastKeyOpensTheNextRestaurant) {
  HaveWon(20, {1});
  OpenMap();
  PickLevel(6, 2);
  StartAndWin(6);
  NextLeadsToTheMap();
  Tap("Lets Play");
  WaitUntilShown("Town/1/KeyBadge");
  // The twentieth key meets the first goal of 20, so the bar already counts towards the next one,
  // 45.
  EXPECT_EQ(TextOf("KeyBar"), "20/45");
  // The badge can be shown before the town answers a tap, so this waits for the tap itself to be
  // possible.
  WaitUntil([&] { return CanTap("Town/1"); });
  PickLevel(1, 1);
  StartAndWin(1);
}

TEST_F(Campaign, WinningTheVeryLastKeyEndsTheGameAndLeavesItPlayable) {
  HaveWon(215, {185});
  OpenMap();
  PickLevel(8, 1);
  StartAndWin(8);
  ClearTheWinPopup();
  Tap("Close");
  WaitUntilShown("CongratsPopup");
  Tap("NoThanksBtn");

  Restart();
  OpenMap();
  // The congratulations must not come back by themselves after a restart; tapping the town below
  // brings them up again.
  EXPECT_FALSE(Shown("CongratsPopup"));
  EXPECT_EQ(TextOf("KeyBar"), "215/215");
  ScrollAndTap("Town/3");
  WaitUntilShown("CongratsPopup");
  Tap("NoThanksBtn");
  WaitUntilGone("CongratsPopup");
  PickLevel(6, 1);
  EXPECT_TRUE(CanTap("StartBtn"));
}

TEST_F(Campaign, NextOffersTheFollowingLevelAndItsUpgradesOverTheFinishedOne) {
  HaveWon(4);
  OpenMap();
  PickLevel(6, 5);
  StartAndWin(6);
  // Continuing from the upgrades leads back to the finished level's win popup, so Next has to work
  // again after each visit. The second round shows that this can be repeated.
  for (int visit = 0; visit < 2; ++visit) {
    TapNext();
    WaitUntilShown("Level: 6");
    Tap("UpgradeBtn");
    Tap("Continue");
    WaitUntilGone("KitchenUpgrades");
  }
  TapNext();
  StartAndWin(6);
  // Levels are counted from zero in the keys, so level 6 is stored under "r6l5".
  EXPECT_GT(Prefs().GetInt("r6l5"), 0);
}

} // namespace
} // namespace zestova
