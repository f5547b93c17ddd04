/*
 * Opens the upgrade panel for a chosen restaurant and checks prices, limits, the recommendation
 * marker and what gets stored. OpenFor() sets the stage, Buy() makes one purchase through the info
 * popup, and the tests then read the preferences, where a key joins restaurant and item, as in
 * "r6mainIng1". Coins and gems are set beforehand, since they decide whether a purchase goes
 * through.
 */
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "menus/upgrades/kitchen_upgrade.h"
#include "menus/upgrades/kitchen_upgrade_items.h"
#include "support/journey.h"
#include "support/overlaps.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

struct KitchenUpgrades : Journey {
  Object& OpenFor(int restaurant, int highestLevel) {
    Prefs().SetInt("HighestUnlockedLevel", highestLevel);
    OpenEmptyScreen();
    // The restaurant is chosen before the panel is spawned, so that the panel is built for it.
    Shared<Selection>().ChooseRestaurant(restaurant);
    return Game().Spawn("KitchenUpgrades");
  }
  void Buy(int id) {
    Tap(Key("Item", id));
    Tap("UpgradeBtb");
    // The info popup also goes when the money does not suffice, so this wait holds for failed
    // purchases too.
    WaitUntilGone("ItemInfoPopup");
  }
  void CloseInfo() {
    Tap("ItemInfoPopup/Body/Trim/Close");
    WaitUntilGone("ItemInfoPopup");
  }
  /// -1 when no item carries the marker.
  int Recommended() {
    Object* marker = Find("RecommendedIcon");
    // The item is two levels above the marker, and the last character of its name is the id:
    // "Item7" gives 7. This works for a single digit only, and the ids here end at 9.
    return marker ? marker->Parent()->Parent()->name.back() - '0' : -1;
  }
};

TEST_F(KitchenUpgrades, TheFirstIsFreeAndOneTooDearChangesNothing) {
  Prefs().SetInt("coinsCount", 0);
  OpenFor(6, 3);
  Tap("Item0");
  EXPECT_EQ(TextOf("PriceTxt"), "Free");
  Tap("UpgradeBtb");
  TapOver("UpgradeBtb");
  WaitUntilGone("ItemInfoPopup");
  EXPECT_FALSE(Shown("NotEnoughPopUp"));

  Buy(2);
  EXPECT_TRUE(Shown("NotEnoughPopUp"));
  // Killing the game right after the refusal shows that neither a new level nor a cooking time was
  // stored on the way. The free upgrade before it stays at 2, though its button was tapped twice.
  Kill();
  EXPECT_EQ(Prefs().GetInt("r6mainIng1"), 2);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 0);
  EXPECT_FALSE(Prefs().Has("r6mainIng3"));
  EXPECT_FALSE(Prefs().Has("r6dish1"));
}

TEST_F(KitchenUpgrades, APopupOverThePanelShowsNoneOfThePanelsButtonsBesideItsOwn) {
  struct Case {
    const char* item;
    const char* popup;
  };
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)}) {
    windowSize = size;
    for (const auto& [item, popup] :
         {Case{"Item2", "ItemInfoPopup"}, {"Item2", "NotEnoughPopUp"}, {"Item6", "NotEnoughPopUp"}}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << item << ", " << popup);
      Restart();
      // With no coins and no gems, pressing the upgrade button leads to the NotEnoughPopUp,
      // whether the item costs coins or gems.
      Prefs().SetInt("coinsCount", 0);
      Prefs().SetInt("diamondsCount", 0);
      // The free first upgrade is taken.
      Prefs().SetInt("r6mainIng1", 2);
      OpenFor(6, 30);
      Tap(item);
      if (std::string_view(popup) == "NotEnoughPopUp") Tap("UpgradeBtb");
      WaitUntilShown(popup);
      Wait(1.5);
      EXPECT_THAT(ButtonsShowingUnder(Game(), Require(popup)), testing::IsEmpty());
    }
  }
}

TEST_F(KitchenUpgrades, PricesAndTimesChangeAsThePanelPromisesAndStopAtTheTop) {
  Prefs().SetInt("coinsCount", 100000);
  Prefs().SetInt("diamondsCount", 1000);
  OpenFor(0, 100);
  for (const auto& [before, after] : {std::pair{10, 15}, {15, 19}}) {
    Tap("Item6");
    EXPECT_EQ(TextOf("ProductPrice/Before"), std::to_string(before));
    EXPECT_EQ(TextOf("ProductPrice/After"), std::to_string(after));
    // Worked out before the tap, while the price can still be read from the popup.
    const int left = Prefs().GetInt("diamondsCount") - std::stoi(TextOf("PriceTxt"));
    Tap("UpgradeBtb");
    WaitUntilGone("ItemInfoPopup");
    EXPECT_EQ(Shared<GameData>().MainProductPrice, after);
    EXPECT_EQ(Prefs().GetInt("diamondsCount"), left);
  }
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 100000);

  Buy(2);
  Tap("Item2");
  EXPECT_EQ(TextOf("CookingTime/Before"), "5");
  EXPECT_EQ(TextOf("CookingTime/After"), "4");
  Tap("UpgradeBtb");
  WaitUntilGone("ItemInfoPopup");
  Tap("Item2");
  EXPECT_TRUE(Shown("Max Upgraded!"));
  EXPECT_FALSE(CanTap("UpgradeBtb"));
  // The map's hints press the button without looking at it.
  Instance<KitchenUpgradeItems>()->OnUpgradeBtn();
  // The direct call must not go past the top level, which is 3.
  EXPECT_EQ(Prefs().GetInt("r0mainIng3"), 3);
  EXPECT_EQ(Prefs().GetFloat("r0dish1"), 2);
}

TEST_F(KitchenUpgrades, TheSideOrderOpensWithItsLevel) {
  for (const auto& [restaurant, level] : {std::pair{6, 13}, {0, 114}}) {
    // One level too early the item is still locked; at the level itself the message is gone.
    for (const int reached : {level - 1, level}) {
      OpenFor(restaurant, reached);
      Tap("Item9");
      EXPECT_EQ(Shown("Item is Locked! Upgrade Not Awailable."), reached < level) << reached;
    }
  }
}

TEST_F(KitchenUpgrades, FollowingTheMarkerFillsTheKitchenWhichCountsOnce) {
  Prefs().SetInt("coinsCount", 100000);
  Prefs().SetInt("diamondsCount", 1000);
  OpenFor(6, 13);
  EXPECT_FALSE(Shown("Item1"));
  EXPECT_FALSE(Shown("TestUpgradeBtn"));
  for (const int id : {0, 2, 6, 7, 4, 8, 0, 2, 6, 7, 4, 8, 5, 9, 5, 9}) {
    // Stops the test at the first wrong marker, since the purchases build on each other. Eight
    // items are bought twice each, sixteen in all, and the full-kitchen flag must stay unset until
    // the last one.
    ASSERT_EQ(Recommended(), id);
    EXPECT_FALSE(Prefs().Flag("FullKitUpR6"));
    Buy(id);
  }
  OpenFor(6, 13);
  EXPECT_EQ(Recommended(), -1);
  EXPECT_TRUE(Prefs().Flag("FullKitUpR6"));
  // Still 1 although the full kitchen was opened once more.
  EXPECT_EQ(Prefs().GetInt("C_KFullyUpgrade6"), 1);
  EXPECT_EQ(Prefs().GetInt("AC_kitchenUp"), 1);
}

TEST_F(KitchenUpgrades, TheTestButtonsFillEveryKitchen) {
  testingSwitch = true;
  Prefs().SetInt("coinsCount", 1000000);
  Prefs().SetInt("diamondsCount", 10000);
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    OpenFor(restaurant, 214);
    // Each button is pressed twice because an item has two steps to its top.
    for (const char* button : {"TestUpgradeBtn", "TestProdUpgrade", "TestUpgradeBtn", "TestProdUpgrade"}) Tap(button);
  }
  EXPECT_EQ(Prefs().GetInt("AC_kitchenUp"), 8);
  EXPECT_EQ(Prefs().GetFloat("r1item2"), 2);
}

TEST_F(KitchenUpgrades, LeavingWorksWhileTimeStandsStillAndKeepsTheLifeHintForTheMap) {
  Prefs().SetFlag("canShowLifeTutorial", true);
  Object& screen = OpenFor(6, 3);
  Game().time.scale = 0;
  Tap("Item0");
  CloseInfo();
  Tap("Continue");
  WaitUntilGone("KitchenUpgrades");
  // No handler for the hint is set yet, so the flag has to wait.
  EXPECT_TRUE(Prefs().Flag("canShowLifeTutorial"));

  int hints = 0;
  screen.Require<KitchenUpgrade>().showLifeHint = [&] { ++hints; };
  // The panel is hidden on leaving and not destroyed, so the same reference can show it again.
  // With a handler in place, leaving calls it once and clears the flag.
  screen.Show();
  Tap("Continue");
  WaitUntilGone("KitchenUpgrades");
  EXPECT_EQ(hints, 1);
  EXPECT_FALSE(Prefs().Flag("canShowLifeTutorial"));
}

} // namespace

} // namespace zestova
