/*
 * These tests cover the restaurant map itself: progress and locks, scrolling, the buttons, and the
 * popups and countdowns that greet an arrival. Progress and flags are set first, because OpenMap
 * builds the view from them, so a test that changes them opens the map again. What a tap leads to
 * is read from the screen, and in one case from the shared Selection. The countdown tests move the
 * clock on with Restart or Away instead of waiting.
 */
#include "data/campaign/selection.h"
#include "data/screen_names.h"
#include "engine/draw/view.h"
#include "engine/widgets/button.h"
#include "level/level_state.h"
#include "menus/map/res_scene_controler.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct RestaurantMap : CampaignJourney {};

TEST_F(RestaurantMap, ShowsProgressAndScrollsToTheLatestRestaurant) {
  // Restaurants 6, 1 and 4 are open, with 20, 25 and 25 levels, hence 70 keys in all. Level index
  // 47 gave none, which leaves 51. Restaurant 4 begins at 45, so 7 of its levels are won and 6
  // gave a key. Restaurant 1 has all its keys and shows no badge.
  HaveWon(52, {47});
  OpenMap();
  EXPECT_EQ(TextOf("KeyBar"), "51/70");
  EXPECT_EQ(TextOf("Town/4/KeyBadge"), "6/25");
  EXPECT_FALSE(Shown("Town/1/KeyBadge"));
  EXPECT_TRUE(Shown("Town/2/NewResIcon"));
  EXPECT_TRUE(Shown("Town/2/building-2-closed/lock"));
  EXPECT_FALSE(Shown("Town/4/building-4-closed/lock"));

  // Each number is the sum of the levels in the restaurants before, so it is the exact win that
  // opens the next one: 20, then 20 + 25 = 45, and so on. CanTap also proves that the map has
  // scrolled there.
  for (const auto& [levels, latest] :
       {std::pair{0, "6"}, {20, "1"}, {45, "4"}, {70, "2"}, {95, "0"}, {125, "7"}, {155, "5"}, {185, "8"}}) {
    HaveWon(levels);
    OpenMap();
    EXPECT_TRUE(CanTap(std::string("Town/") + latest)) << latest;
  }
  // Still the map with 185 wins, where the last of these restaurants is open and no further one is
  // announced.
  EXPECT_FALSE(Shown("NewResIcon"));
}

TEST_F(RestaurantMap, TheFirstViewShowsEveryNameWholeAndClearOfTheButtons) {
  // Every restaurant as the latest, with the store page's button and the challenges' shown from the fourth on.
  constexpr int kLatest[] = {0, 20, 45, 70, 95, 125, 155, 185};
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)}) {
    windowSize = size;
    for (const int won : kLatest) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", " << won << " won");
      HaveWon(won);
      config.storeHostUrl = "https://store.example";
      Restart();
      OpenMap();
      Wait(1);
      // Canvas coordinates have their origin in the middle, so the window reaches from minus half
      // its size to plus half.
      const Vec2 half = Game().View().CanvasSize() / 2.f;
      const Rect window{-half, half};
      std::vector<Rect> buttons;
      for (const Object* button : Require("Buttons").Children()) {
        if (button->IsShown() && button->Get<Button>()) buttons.push_back(button->CanvasBounds());
      }
      for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
        const Object& plate = Require(Key("Town/", restaurant) + "/plate-grey");
        const Rect name = plate.CanvasBounds();
        // A name that is faded out or wholly outside the window cannot be cut or covered, so it is
        // passed over.
        if (plate.alpha < 0.01f || name.Intersection(window).Empty()) continue;
        // The part inside the window equals the whole name only when no edge cuts it.
        EXPECT_EQ(name.Intersection(window), name) << restaurant << " is cut by the window's edge";
        for (const Rect& button : buttons) EXPECT_TRUE(button.Intersection(name).Empty()) << restaurant;
      }
    }
  }
}

TEST_F(RestaurantMap, ADragFromARestaurantScrollsAndOpensNothing) {
  HaveWon(3);
  OpenMap();
  const Vec2 from = CentreOf("Town/6");
  Drag(from, from - Vec2(200, 0));
  Wait(1);
  // The drag is 200 long, and the town must follow by more than 150 of it; the rest is leeway.
  EXPECT_LT(CentreOf("Town/6").x, from.x - 150);
  EXPECT_FALSE(Shown("LevelList"));
}

TEST_F(RestaurantMap, ClosedRestaurantsSaySoAndDoNotStayChosen) {
  HaveWon(3);
  OpenMap();
  for (const char* closed : {"Town/1", "Town/3"}) {
    ScrollAndTap(closed);
    WaitUntilShown("Play previous levels to unlock this restaurnat.");
    Tap("Ok");
    WaitUntilGone("KeysPopup");
    // The choice must be back at the open restaurant, or whatever reads the Selection next would
    // act on a closed one.
    EXPECT_EQ(Shared<Selection>().resID, 6);
  }
}

TEST_F(RestaurantMap, UpgradesThatSlidAwayComeBackInPlace) {
  HaveWon(4);
  OpenMap();
  Tap("KitchenUpgradesBtn");
  Wait(1);
  // Taken after the panel has come to rest, so that the exact comparison at the end would reveal
  // any shift left over from sliding out.
  const Vec2 place = CentreOf("KitchenUpgrades");
  Instance<ResSceneControler>()->BackClicked();
  WaitUntilGone("KitchenUpgrades", 1.1);
  Tap("KitchenUpgradesBtn");
  Wait(2);
  EXPECT_EQ(CentreOf("KitchenUpgrades"), place);
}

TEST_F(RestaurantMap, OpensOnlyTheFirstPopupThatIsDueOnArrival) {
  HaveWon(3);
  Launch();
  const char* popups[] = {"KitchenUpgrades", "KeysPopup", "CongratsPopup", "ReturnerRewardPopup"};
  // Every arrival makes the kitchen upgrades and the returner's reward due again, so a popup that
  // stays away was outranked or ruled out, not used up. The word "nothing" matches no popup name,
  // so then all of them must be absent.
  const auto arriveAndExpect = [&](std::string_view expected) {
    Shared<LevelState>().OpenKitchenUpgrade = true;
    Prefs().SetFlag("CanGiveReturnerReward", true);
    OpenMap();
    for (const char* popup : popups) EXPECT_EQ(Shown(popup), popup == expected) << popup << " for " << expected;
  };
  Prefs().SetFlag("canUnlockNewRes", true);
  Prefs().SetFlag("HasGameEnded", true);
  arriveAndExpect("KitchenUpgrades");
  // From here on each step rules out the popup that has just shown, and the next in rank must take
  // its place.
  Prefs().SetFlag("FullKitUpR6", true);
  arriveAndExpect("KeysPopup");
  Prefs().SetFlag("canUnlockNewRes", false);
  arriveAndExpect("CongratsPopup");
  Prefs().SetFlag("EndGamePopupDisplayed", true);
  arriveAndExpect("ReturnerRewardPopup");
  Prefs().SetFlag("FromMainMenu", true);
  arriveAndExpect("nothing");
}

TEST_F(RestaurantMap, TheTimedOfferLastsOneHourAcrossRestarts) {
  HaveWon(3);
  Prefs().SetFlag("CanStartSOcountdown", true);
  OpenMap();
  Wait(2);
  Restart(1800);
  OpenMap();
  // One hour less the 1800 seconds away and the two waited leaves at most 1798, which reads 29:58;
  // matching only 29:5 allows for some seconds of loading.
  EXPECT_TRUE(TextOf("EObtn").starts_with("29:5")) << TextOf("EObtn");
  Restart(1800);
  OpenMap();
  EXPECT_FALSE(Shown("EObtn"));
}

TEST_F(RestaurantMap, TheChallengeCountdownRollsOverToTheNextDay) {
  HaveWon(6);
  OpenMap();
  WaitUntilShown("ChalLevelBtn");
  // Less than half a minute is left then, and the text shrinks to the two digits of the seconds.
  // Another 60 seconds pass the end, and a new day starts near 23:59.
  Away(24 * 3600 - 30);
  Wait(0.5);
  EXPECT_EQ(TextOf("ChalLevelBtn").size(), 2);
  Away(60);
  WaitUntil([&] { return Shown("ChalLevelBtn") && TextOf("ChalLevelBtn").starts_with("23:5"); });
}

TEST_F(RestaurantMap, EveryButtonLeadsSomewhereWithAWayBack) {
  HaveWon(6);
  OpenMap();
  for (const char* button : {"AchievementsBtn", "MiniGameBtn", "OffersBtn", "ChalLevelBtn", "StoreBtn", "SettingsBtn",
                             "RecipeBtn", "KitchenUpgradesBtn", "KeyBar", "KeyBadge"}) {
    SCOPED_TRACE(button);
    Tap(button);
    Wait(0.5);
    // Something must now lie over the home button; when it can be tapped again, the way back is
    // complete.
    EXPECT_FALSE(CanTap("HomeBtn"));
    // Some of these popups are left with Close and others with Continue.
    Tap(CanTap("Close") ? "Close" : "Continue");
    WaitUntil([&] { return CanTap("HomeBtn"); });
  }
  Tap("HomeBtn");
  WaitForScreen(kMainMenuScreen);
}

} // namespace
} // namespace zestova
