/*
 * Buys missing keys on the map and follows what that leads to: the next restaurant, or the end of
 * the game. HaveWon() takes the number of levels won and the ones among them that lack a key.
 */
#include "data/screen_names.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct Keys : CampaignJourney {
  void BuyMissingKeys(int gems) {
    Prefs().SetInt("diamondsCount", gems);
    OpenMap();
    Tap("KeyBar");
    Tap("BuyKeysBtn");
  }
};

TEST_F(Keys, MissingOnesCostTenGemsEach) {
  HaveWon(30, {23, 27});
  // Two keys cost 20 gems. With 19 the purchase fails as a whole, and not even one key is sold.
  BuyMissingKeys(19);
  WaitUntilShown("NotEnoughPopUp");
  EXPECT_EQ(Prefs().GetInt("Keys"), 28);

  BuyMissingKeys(45);
  TapOver("BuyKeysBtn");
  WaitUntilGone("KeysPopup");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 25);
  EXPECT_EQ(Prefs().GetInt("r1l7"), 3);
  EXPECT_EQ(TextOf("KeyBar"), "30/45");
  EXPECT_EQ(TextOf("KeyBadge"), "10/25");
  Tap("KeyBar");
  EXPECT_EQ(TextOf("Details"), "Collect 15 remaining key to clear this Restaurant.");
  EXPECT_FALSE(Shown("BuyKeysBtn"));
}

TEST_F(Keys, AQuickDoubleClickPaysOnce) {
  HaveWon(30, {23, 27});
  BuyMissingKeys(45);
  // Taken before the first tap, so that the second lands on the same spot whatever the popup does.
  // Paying twice would leave 5 gems instead of 25.
  const Vec2 buy = CentreOf("BuyKeysBtn");
  TapAt(buy);
  TapAt(buy);
  WaitUntilGone("KeysPopup");
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), 25);
  EXPECT_EQ(Prefs().GetInt("Keys"), 30);
}

TEST_F(Keys, FindLeadsToTheFirstLevelWithoutOne) {
  HaveWon(44, {23, 27});
  OpenMap();
  Tap("KeyBadge");
  Tap("Find");
  // Of the two levels without a key, 23 and 27, the earlier one is highlighted.
  WaitUntilShown("Level4/Face/highlight");
  EXPECT_TRUE(CanTap("Level4"));
}

TEST_F(Keys, BuyingTheLastOnesOpensTheNextRestaurant) {
  HaveWon(45, {23, 27});
  BuyMissingKeys(20);
  EXPECT_TRUE(Shown("New Restaurant!"));
  EXPECT_FALSE(CanTap("Close"));

  // The announcement survives a crash, and leads to the map whatever was loaded last.
  Kill();
  OpenMap();
  Tap("Lets Play");
  WaitUntilShown("Town/4/KeyBadge");
  WaitUntil([&] { return CanTap("Town/4"); });
  // Levels count from zero: with 45 won, number 45 is the next.
  EXPECT_EQ(Prefs().GetInt("HighestUnlockedLevel"), 45);
  PickLevel(4, 1);
  Tap("StartBtn");
  WaitForScreen(resSceneNames[4]);
}

TEST_F(Keys, BuyingTheVeryLastOneEndsTheGame) {
  HaveWon(215, {200});
  BuyMissingKeys(10);
  WaitUntilGone("KeysPopup");
  EXPECT_EQ(Prefs().GetInt("latestUnlockedRestaurant"), 8);

  Prefs().SetString("EmailPageLink", "https://example.test/contact");
  OpenMap();
  Tap("EmailBtn");
  EXPECT_EQ(script.openedUrls, std::vector<std::string>{"https://example.test/contact"});
  EXPECT_TRUE(Prefs().Flag("EndGamePopupDisplayed"));
  Tap("NoThanksBtn");
  WaitUntilGone("CongratsPopup");
}

} // namespace
} // namespace zestova
