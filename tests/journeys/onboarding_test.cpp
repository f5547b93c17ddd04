/*
 * Plays levels with their tutorial steps on show and checks which steps come, in what order, and
 * that play goes on after them. The first level is followed step by step and then cooked to its
 * win; later levels are entered through BeginLater, which sets the stored progress before the
 * level begins. Stations in the kitchen are pressed by their place in the world, speeches and
 * popups by name. Preferences outlast a level, and the tests use this to see whether a step comes
 * again.
 */
#include "data/campaign/prepare_level.h"
#include "data/campaign/progression.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/draw/view.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/drink_tap_handler.h"
#include "level/customers/customer_choice.h"
#include "level/level_state.h"
#include "level/seats.h"
#include "support/tutorial_level.h"

#include <algorithm>
#include <fmt/core.h>

namespace zestova {
namespace {

struct Onboarding : TutorialLevel {
  OpenKitchen& Kitchen() { return Shared<OpenKitchen>(); }
  const IngredientsCookHandler& Steak() { return *Kitchen().wares[0].front()->parts.item; }
  // TapAt takes window pixels, while a station's position is in world space.
  void Press(const Object& station) { TapAt(Game().View().ToWindow(Space::World)(station.GlobalPosition())); }

  /// The first level's whole menu: steak with salad, and drinks.
  void CookUntilTheLevelEnds() {
    const DishHolder& plate = *Kitchen().plates[0].front();
    // Each round acts on the state that it finds instead of following a script, so a late customer
    // or a burned steak does not throw it out of step. The 400 rounds wait 0.2 seconds each, 80
    // seconds in all besides the taps, which ends the loop even if the level never finishes.
    for (int round = 0; round < 400 && !Shared<LevelState>().gameIsFinished; ++round) {
      if (!Steak().Self().IsShown()) Press(*Kitchen().sources[2]);
      if (Steak().isDishCooked) Press(Steak().Self());
      if (plate.productCode == "C") Press(*Kitchen().toppings[0]);
      if (ChooseCustomer(Game(), plate.productCode)) Press(plate.Self());
      Press(Kitchen().glasses.front()->Self());
      for (const Vec2 seat : kSeatPositions) TapAt(Game().View().ToWindow(Space::World)(seat + ArtStep(0, 10)));
      Wait(0.2);
    }
  }

  void BeginLater(int level) {
    SkipFirstLevel();
    Prefs().SetInt(SharedPreferences::HighestLevelUnlocked, level);
    Begin(kSteakHouse, level);
  }
};

TEST_F(Onboarding, LeadsFromTheWelcomeToTheFirstWin) {
  Begin(kSteakHouse, 0);
  const int coinsBefore = Prefs().GetInt("coinsCount");
  EXPECT_EQ(Follow(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_TRUE(Prefs().Flag("DirectedGamePlay"));

  CookUntilTheLevelEnds();
  const int earned = Shared<LevelState>().totalMoneyMade;
  // One star for each threshold reached: with thresholds of 100, 200 and 300, earnings of 250
  // would give 2.
  const auto stars = std::ranges::count_if(Shared<GameData>().StarsScore, [&](int score) { return earned >= score; });
  WaitForStep(9);
  Wait(3);
  // Step 9 comes before the win popup, which has to hold back for as long as the speech is open.
  EXPECT_FALSE(Shown("GameWinPopup"));
  Tap("Speech/OkBtn");
  WaitUntilShown("GameWinPopup");

  // The popup is on show but nothing on it has been tapped: the stars, the key and the coins have
  // to be kept even if the player leaves here.
  Kill();
  EXPECT_EQ(StoredLevelState(Prefs(), kSteakHouse, 0), stars);
  EXPECT_EQ(Prefs().GetInt(SharedPreferences::Keys), 1);
  EXPECT_GT(earned, 0);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), coinsBefore + earned);
}

TEST_F(Onboarding, StartsOverWhenTheFirstLevelWasLeftHalfway) {
  Begin(kSteakHouse, 0);
  WaitForStep(1);
  while (!Tutorial().IsAtStep(6)) TapAsAsked();
  // The game ends at step 6, and the next start has to lead through all 8 steps again instead of
  // going on from there.
  Kill();
  Begin(kSteakHouse, 0);
  EXPECT_EQ(Follow().size(), 8);
}

TEST_F(Onboarding, IntroducesEachFeatureOnce) {
  const std::pair<int, std::vector<int>> kIntroductions[] = {{2, {10, 11}}, {4, {12}},  {6, {13}},  {9, {14}},
                                                             {10, {15}},    {11, {16}}, {13, {17}}, {19, {22}}};
  // A stock above zero shows whether an introduction adds to it or overwrites it; it has to be 5
  // at the end as well.
  Prefs().SetInt("CupCakeCount", 5);
  for (const auto& [level, steps] : kIntroductions) {
    SCOPED_TRACE(level);
    BeginLater(level);
    EXPECT_EQ(Follow(), steps);
    ExpectLevelGoesOn();
    // The preferences still hold what the first visit stored, so this time the level has to go on
    // with no step to follow.
    BeginLater(level);
    ExpectLevelGoesOn();
  }
  EXPECT_TRUE(Prefs().Flag("isLikesTutCompleted"));
  EXPECT_EQ(Prefs().GetInt("CandyCount"), 2);
  EXPECT_EQ(Prefs().GetInt("CupCakeCount"), 5);
}

TEST_F(Onboarding, FeatureStepsSurviveRandomTapping) {
  for (const int level : {2, 4, 6, 9, 10, 11, 13, 15, 19}) {
    SCOPED_TRACE(level);
    // The level is the seed, so the same taps come on each run and a failure can be repeated.
    Random random(level);
    BeginLater(level);
    WaitUntilShown("TutTxt");
    TapAtRandom(random, 40);
    // The random taps may have closed the steps already, or opened the pause popup, so each is
    // dealt with only if it is there. A level left in the pause could not go on.
    if (Tutorial().isTutorialActive) Follow();
    if (Shown("PausePopup")) Tap("ResumeBtn");
    ExpectLevelGoesOn();
  }
}

TEST_F(Onboarding, ATargetStepStopsTheGameUntilItIsClosed) {
  BeginLater(4);
  Wait(1.2);
  EXPECT_EQ(Game().time.scale, 0);
  Tap("Speech/OkBtn");
  ExpectLevelGoesOn();
}

TEST_F(Onboarding, ThePauseLessonEndsByItsButtonOrByResuming) {
  for (const bool resumesAtOnce : {false, true}) {
    // The first round sets this flag, and the lesson would not come again in the second.
    Prefs().Delete("isPauseTutCompleted");
    BeginLater(15);
    WaitForStep(20);
    TapOver(resumesAtOnce ? "Speech/OkBtn" : "PauseBtn");
    WaitForStep(21);
    EXPECT_EQ(Game().time.scale, 0);
    if (!resumesAtOnce) {
      Tap("Speech/OkBtn");
      // Closing the speech does not set the game going, since the pause popup is still open. That
      // takes the resume button.
      EXPECT_EQ(Game().time.scale, 0);
    }
    Tap("ResumeBtn");
    ExpectLevelGoesOn();
    EXPECT_TRUE(Prefs().Flag("isPauseTutCompleted"));
  }
}

TEST_F(Onboarding, TheFirstBurnedSteakIsExplainedAndTwoTapsTrashIt) {
  BeginLater(1);
  Wait(0.2);
  Press(*Kitchen().sources[2]);
  // Nobody takes the steak off, so it cooks and then burns, which needs the longer limit of 30.
  WaitForStep(25, 30);
  Wait(1);
  EXPECT_EQ(Game().time.scale, 0);
  Press(Steak().Self());
  Press(Steak().Self());
  EXPECT_FALSE(Steak().Self().IsShown());
  ExpectLevelGoesOn();

  // The hint has been shown by now, so a second burned steak must not stop the game.
  BeginLater(1);
  Wait(0.2);
  Press(*Kitchen().sources[2]);
  WaitUntil([&] { return Steak().isDishBurned; }, 30);
  ExpectLevelGoesOn();
}

TEST_F(Onboarding, TheUpgradeHintLeavesTheLossPopupInReach) {
  BeginLater(5);
  // Cutting the level clock down brings the loss without playing the level through.
  Shared<LevelClockBase>().gameTimer = 3;
  WaitUntilShown("GiveUpBtn");
  Tap("GiveUpBtn");
  WaitForStep(18);
  EXPECT_TRUE(CanTap("ContinueBtn"));
  Tap("ReplayBtn");
  WaitUntilGone("TutTxt");
}

/// The hint for the first burned steak, in each shape of window.
struct FirstBurnHint : Onboarding, testing::WithParamInterface<Vec2> {};

TEST_P(FirstBurnHint, ItsTextStandsAtTheMiddleJustAboveTheCentreOfTheView) {
  // Set before the level begins, so that the view is laid out for this shape from the start.
  windowSize = GetParam();
  BeginLater(1);
  Wait(0.2);
  Press(*Kitchen().sources[2]);
  WaitForStep(25, 30);
  Wait(1);
  // From the view's bottom left, in fractions of its width and height.
  const Vec2 centre = CentreOf("TutTxt");
  EXPECT_NEAR(centre.x / windowSize.x, 0.5f, 0.02f);
  // The tapped position counts from the top and the expected fraction from the bottom. In a window
  // 720 high, a centre at 288 gives 1 - 0.4 = 0.6.
  EXPECT_NEAR(1 - centre.y / windowSize.y, 0.6f, 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FirstBurnHint, testing::Values(Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zestova
