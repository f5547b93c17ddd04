/*
 * These tests check when the tutorial hints of the map and its popups appear, what they block and
 * what they leave behind. Each test sets the progress, makes chosen hints due again with
 * ForgetHints and sets the flags that call for them, all before OpenMap, because arriving on the
 * map is what starts most of them. Hints are then answered in the order they must come, and stored
 * preferences show whether a gift, an upgrade or a flag was settled once. The last two tests call
 * hints up directly to check them in several window shapes.
 */
#include "menus/hints/hint_view.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/select_level_popup.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct MapHints : CampaignJourney {
  bool HintIsUp() { return Instance<TutorialLevelScreen>()->IsBusy(); }
};

TEST_F(MapHints, TheWelcomeLeavesTheMapWholeWhenThePlayerStraysFromIt) {
  HaveWon(1);
  ForgetHints({0, 1, 2});
  Prefs().Delete("FirstTimeOnLevelScreen");
  Prefs().SetFlag("canShowWelcomeMessage", true);
  OpenMap();
  EXPECT_TRUE(ReadHint().starts_with("Hey"));
  // Neither a tap on the restaurant nor a drag across the map may get past the welcome; the store
  // button stays hidden until the hint has been continued.
  Tap("Town/6");
  Drag({900, 300}, {100, 300});
  Wait(1);
  EXPECT_FALSE(Shown("LevelList") || Shown("StoreBtn") || CanTap("Town/6"));

  Tap("ContinueBtn");
  AnswerHint("Let’s go to the Steak");
  EXPECT_TRUE(CanTap("StoreBtn") && CanTap("Town/6"));
}

TEST_F(MapHints, AHintWaitsForThePopupOfTheArrivalAndIgnoresEarlyTaps) {
  HaveWon(20);
  ForgetHints({13, 14});
  Prefs().SetFlag("canShowLifeTutorial", true);
  Prefs().SetFlag("canUnlockNewRes", true);
  OpenMap();
  Wait(1);
  Tap("Lets Play");
  WaitUntilShown("MessageBox");
  // Taps at the place of the button without first waiting for the hint to accept it. Such an early
  // tap must not use up the hint, so both texts must still be there to answer.
  TapOver("MessageBox/OkBtn");
  AnswerHint("You will Lose a Life");
  AnswerHint("Loosing all Lives");
  EXPECT_TRUE(CanTap("StoreBtn"));
}

TEST_F(MapHints, TheKeyHintsLeadBackToTheLevels) {
  HaveWon(20, {4});
  ForgetHints({11, 15});
  Prefs().SetFlag("CanShowFirstMedalMissingTutorial", true);
  Prefs().SetFlag("canShowMedalTutorial", true);
  OpenMap();
  AnswerHint("You missed a Key!");
  // The second arrival brings the other hint: one arrival shows the missed key, the next the lack
  // of medals, which then opens the level list.
  OpenMap();
  AnswerHint("You don't have enough Medals");
  WaitUntilShown("LevelList");
  EXPECT_FALSE(Prefs().Flag("canShowMedalTutorial"));
}

TEST_F(MapHints, ANewBoosterIsGivenOnceAndChosenWithoutLosingBoughtOnes) {
  // The strings name the preferences for the stock and for the choice. The stock is set to before
  // ahead of the first visit and must equal after on the second.
  struct Case {
    int won, restaurant, number, hint;
    const char *count, *chosen;
    int before, after;
  };
  // The level picked is the next one to play: 23 wins less the 20 levels of restaurant 6 leave 3,
  // so level 4 of restaurant 1. A stock of five ends at four, so the gift neither resets nor wipes
  // what was bought.
  for (const Case& c : {Case{15, 6, 16, 16, "BurnProofCount", "isBurnResistSelected", 0, 1},
                        Case{23, 1, 4, 17, "FastCookCount", "isFastCookingSelected", 5, 4},
                        Case{27, 1, 8, 18, "DoubleCreditCount", "isDoubleProfitSelected", 1, 1}}) {
    HaveWon(c.won);
    ForgetHints({c.hint});
    Prefs().SetInt(c.count, c.before);
    OpenMap();
    PickLevel(c.restaurant, c.number);
    AnswerHint("Congratulations");
    EXPECT_TRUE(Prefs().Flag(c.chosen));

    // The second visit to the same level must bring no hint, and so no second gift.
    OpenMap();
    PickLevel(c.restaurant, c.number);
    Wait(1);
    EXPECT_FALSE(HintIsUp());
    EXPECT_EQ(Prefs().GetInt(c.count), c.after);
  }
}

TEST_F(MapHints, TheUpgradeHintsLeftBeforeTheirEndDoNotComeBackOnceTheFreeUpgradeIsTaken) {
  HaveWon(3);
  ForgetHints({19, 20, 21, 22});
  Prefs().Delete("isUpgradeTutCompleted");
  Prefs().SetInt("coinsCount", 9000);
  OpenMap();
  PickLevel(6, 4);
  AnswerHint("Upgrade your Kitchen");
  AnswerHint("You can Upgrade");
  AnswerHint("You can See");
  // The last hint is read but not answered; the player goes to the upgrade on their own instead.
  ReadHint();
  Tap("Chef");
  if (CanTap("Free")) Tap("Free");

  OpenMap();
  PickLevel(6, 4);
  Wait(1.5);
  EXPECT_FALSE(HintIsUp());
  EXPECT_TRUE(Prefs().Flag("isUpgradeTutCompleted"));
  // Level 2 with all 9000 coins left shows that the upgrade was taken and cost nothing.
  EXPECT_EQ(Prefs().GetInt("r6mainIng1"), 2);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), 9000);
}

// The hints promise a free upgrade: the Steak House's main plates, the one upgrade there that costs nothing. A player
// who took it from the map alone is told nothing, and no other upgrade is pressed for them.
TEST_F(MapHints, TheUpgradeHintsPointOnlyAtAnUpgradeThatIsFree) {
  struct Case {
    std::vector<const char*> upgradedBefore;
    /// Empty when the hints do not show.
    std::string item, boughtKey;
  };
  // Upgrades of other items leave the hints in place, as in the second case. Once the main plates
  // are upgraded there is nothing free left to point at, so the hints are marked as completed
  // without being shown.
  for (const Case& c : {Case{{}, "Item0", "r6mainIng1"}, Case{{"r6mainIng3", "r6drink"}, "Item0", "r6mainIng1"},
                        Case{{"r6mainIng1"}, "", ""}, Case{{"r6mainIng1", "r6mainIng3"}, "", ""}}) {
    SCOPED_TRACE(c.item);
    HaveWon(3);
    ForgetHints({19, 20, 21, 22});
    Prefs().Delete("isUpgradeTutCompleted");
    // With no coins, any upgrade that has a price would fail and bring up NotEnoughPopUp, so the
    // purchase further down can only be the free one.
    Prefs().SetInt("coinsCount", 0);
    for (const char* key : {"r6mainIng1", "r6mainIng3", "r6drink"}) Prefs().Delete(key);
    for (const char* key : c.upgradedBefore) Prefs().SetInt(key, 2);
    OpenMap();
    PickLevel(6, 4);
    if (c.item.empty()) {
      Wait(1.5);
      EXPECT_FALSE(HintIsUp());
      EXPECT_TRUE(Prefs().Flag("isUpgradeTutCompleted"));
      Kill();
      // The size of the list doubles as the expected level. With only r6mainIng1 upgraded the key
      // is absent and the default 1 matches one entry; with both upgraded the stored 2 matches two
      // entries.
      EXPECT_EQ(Prefs().GetInt("r6mainIng3", 1), int(c.upgradedBefore.size()));
      EXPECT_EQ(Prefs().GetInt("coinsCount"), 0);
      continue;
    }
    AnswerHint("Upgrade your Kitchen");
    ReadHint();
    // The spot that the hint points out must lie on the free item, give or take 120 units between
    // the centres.
    EXPECT_LT(Length(CentreOf("Subject") - CentreOf(c.item)), 120);
    AnswerHint("You can Upgrade");
    AnswerHint("You can See");
    EXPECT_EQ(ReadHint(), "Press Free To get your First Upgrade!");
    EXPECT_EQ(TextOf("PriceTxt"), "Free");
    Tap("MessageBox/OkBtn");
    if (CanTap("UpgradeBtb")) Tap("UpgradeBtb");
    Wait(1);
    EXPECT_FALSE(Shown("NotEnoughPopUp"));
    EXPECT_EQ(Prefs().GetInt(c.boughtKey), 2);
    EXPECT_EQ(Prefs().GetInt("coinsCount"), 0);
    Kill();
  }
}

TEST_F(MapHints, NewsOfChallengesAndAchievementsComeOneAfterTheOther) {
  HaveWon(6);
  ForgetHints({24, 25});
  OpenMap();
  AnswerHint("You have a New Challenge");
  // The achievement falls due while the challenge popup is still open. Its hint must hold back
  // until that popup is closed.
  Prefs().SetInt("AC_ServdCust", 100000);
  Wait(2);
  EXPECT_FALSE(HintIsUp());
  Tap("Close");
  AnswerHint("Congratulations! You Got a reward");
  EXPECT_TRUE(Shown("AchievementPopup") && Prefs().Flag("AchievementTutorial"));
  Tap("Close");
  Wait(2);
  EXPECT_FALSE(HintIsUp());
}

TEST_F(MapHints, EachCanBeAnsweredInEveryWindowShape) {
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1600, 720)}) {
    windowSize = size;
    HaveWon(30);
    Restart();
    // The loop runs over the numeric ids, so it covers a hint only if its id lies between these
    // two constants.
    for (int id = hint::kFirstRestaurant; id <= hint::kChallenge; ++id) {
      SCOPED_TRACE(id);
      OpenMap();
      // A hint needs what it points at on screen before it is shown: the level list for the second
      // level, the level popup for the range from the coins target to the free upgrade.
      if (id == hint::kSecondLevel) OpenLevelList(6);
      if (id >= hint::kCoinsTarget && id <= hint::kFreeUpgrade) PickLevel(1, 2);
      ForgetHints({id});
      Instance<TutorialLevelScreen>()->ShowThisTutorial(id);
      AnswerHint("");
      EXPECT_FALSE(HintIsUp());
    }
  }
}

TEST_F(MapHints, TheArrowAtTheLevelsTargetAndTimeCoversNeither) {
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)}) {
    windowSize = size;
    HaveWon(30);
    Restart();
    for (const int id : {hint::kCoinsTarget, hint::kTimeLimit}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", hint " << id);
      OpenMap();
      PickLevel(1, 2);
      ForgetHints({id});
      TutorialLevelScreen& hints = *Instance<TutorialLevelScreen>();
      hints.ShowThisTutorial(id);
      ReadHint();
      // The bounds are those of the arrow's first child, not of the arrow object that holds it.
      const Rect arrow = hints.parts.view->parts.arrow->Children().at(0)->CanvasBounds();
      const SelectLevelPopup::Parts& level = hints.parts.mLevelPopup->parts;
      // An empty rectangle meets nothing, so without this check the two below would pass even with
      // no arrow drawn.
      EXPECT_FALSE(arrow.Empty());
      EXPECT_TRUE(arrow.Intersection(level.targetArea->CanvasBounds()).Empty());
      EXPECT_TRUE(arrow.Intersection(level.timerArea->CanvasBounds()).Empty());
      AnswerHint("");
    }
  }
}

} // namespace
} // namespace zestova
