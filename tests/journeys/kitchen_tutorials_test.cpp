/*
 * Plays the kitchens' tutorials, first all lessons from a table and then single cases with a life
 * of their own. Progress is read from the current step number and from the preference that marks a
 * lesson as done; once that is set, the lesson no longer comes up. The fixture's Follow does what
 * the hand asks until the run is over and returns the steps it passed, while TapAsAsked makes one
 * such tap.
 */
#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/draw/view.h"
#include "kitchen/line/cooking_timer.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"
#include "level/tutorial_steps.h"
#include "support/tutorial_level.h"

#include <numeric>

namespace zestova {
namespace {

// One run of the tutorial. Levels count from 0 and both steps are inclusive, so {1, 2, 6, 10, ...}
// is restaurant 1's third level with steps 6 to 10.
struct Lesson {
  int restaurant, level;
  int firstStep, lastStep;
  const char* doneKey;
};

// clang-format off
constexpr Lesson kLessons[] = {
    {0, 0, 2, 5, "isResTutorialCompleted0"}, {0, 2, 6, 10, "TutRes00_10"}, {0, 19, 11, 11, "TutRes00_11"},
    {1, 0, 1, 5, "isResTutorialCompleted1"}, {1, 2, 6, 10, "TutRes01_10"}, {1, 19, 11, 11, "TutRes01_11"},
    {2, 0, 1, 5, "isResTutorialCompleted2"}, {2, 2, 6, 10, "TutRes02_10"}, {2, 19, 11, 11, "TutRes02_11"},
    {3, 0, 1, 6, "isResTutorialCompleted3"}, {3, 2, 7, 13, "TutRes03_5"},
    {4, 0, 2, 5, "isResTutorialCompleted4"}, {4, 2, 7, 10, "TutRes04_10"}, {4, 19, 11, 11, "TutRes04_11"},
    {5, 0, 1, 5, "isResTutorialCompleted5"}, {5, 2, 6, 10, "TutRes05_10"}, {5, 19, 11, 11, "TutRes05_11"},
    {6, 0, 1, 8, "isResTutorialCompleted6"},
    {7, 0, 2, 5, "isResTutorialCompleted7"}, {7, 2, 7, 10, "TutRes07_10"}, {7, 19, 11, 11, "TutRes07_11"},
    {8, 0, 2, 5, "isResTutorialCompleted8"}, {8, 2, 6, 10, "TutRes08_10"}, {8, 19, 11, 11, "TutRes08_11"},
};
// clang-format on

struct Lessons : TutorialLevel, testing::WithParamInterface<Lesson> {
  void SetUp() override {
    // The Steak House's lesson belongs to its first level, so that level must not be skipped when
    // it is the one under test.
    if (GetParam().restaurant != kSteakHouse) SkipFirstLevel();
  }
  void BeginLesson() { Begin(GetParam().restaurant, GetParam().level); }
};

TEST_P(Lessons, AreCompletedByFollowingTheHandAndThenStayAway) {
  constexpr Vec2 kWindows[] = {{1280, 720}, {1024, 768}, {1600, 720}};
  const Lesson& lesson = GetParam();
  // Levels 0, 2 and 19 leave different remainders, so a restaurant with all three lessons is
  // played in all three shapes. Restaurant 1 at level 19 gives 20 % 3 = 2, the widest.
  windowSize = kWindows[(lesson.restaurant + lesson.level) % 3];
  std::vector<int> steps(lesson.lastStep - lesson.firstStep + 1);
  std::iota(steps.begin(), steps.end(), lesson.firstStep);

  BeginLesson();
  // Follow has to report every step once and in order, so a skipped or repeated step fails here.
  EXPECT_EQ(Follow(), steps);
  EXPECT_TRUE(Prefs().Flag(lesson.doneKey));
  ExpectLevelGoesOn();

  // The preference is now set, so the same level must start without its lesson.
  BeginLesson();
  ExpectLevelGoesOn();
}

TEST_P(Lessons, SurviveRandomTapping) {
  for (const int round : {1, 2}) {
    // The number also goes to the fixture's seed, so it has to be chosen before the level begins.
    // Restaurant 3 in round 2 gets 302.
    Random random(seed = 100 * GetParam().restaurant + round);
    // The first round leaves this set, and the second would then have no lesson to survive.
    Prefs().Delete(GetParam().doneKey);
    // A kitchen that is quicker than its first customer's walk is the harder case.
    Prefs().SetFlag("isFastCookingSelected", round == 2);
    for (const std::string_view served :
         {SharedPreferences::isFirstAppatizerServed, SharedPreferences::isFirstSideOrderServed})
      Prefs().Delete(served);
    BeginLesson();
    // Each burst is 25 wild taps followed by one that the hand asks for. The limit of 30 turns a
    // stuck lesson into a failure that names its step instead of an endless loop.
    for (int burst = 0; burst < 30 && Overlay().IsInTheWay(); ++burst) {
      TapAtRandom(random, 25);
      // Between two steps there is nothing to be asked for, so only the random taps go in.
      if (!Tutorial().isTutorialActive) continue;
      TapAsAsked();
    }
    EXPECT_TRUE(Prefs().Flag(GetParam().doneKey)) << "stuck at step " << Tutorial().tutorialID;
    ExpectLevelGoesOn();
    Quit();
  }
}

INSTANTIATE_TEST_SUITE_P(Every, Lessons, testing::ValuesIn(kLessons), [](const auto& info) {
  return Key("Restaurant", info.param.restaurant) + Key("Level", info.param.level);
});

struct KitchenTutorials : TutorialLevel {
  void SetUp() override { SkipFirstLevel(); }
  // Stops with the given step reached but not yet carried out. The step has to belong to the run
  // being played, or the loop has nothing to stop it.
  void FollowUpTo(int step) {
    WaitUntil([&] { return Tutorial().isTutorialActive; });
    while (!Tutorial().IsAtStep(step)) TapAsAsked();
  }
  void Press(std::string_view station) { Press(Require(station)); }
  // Taps the window at the station's place instead of calling the station, so the tutorial's
  // overlay has its chance to hold the tap back.
  void Press(const Object& station) { TapAt(Game().View().ToWindow(Space::World)(station.GlobalPosition())); }
};

TEST_F(KitchenTutorials, OnlyTheTargetAndThePauseButtonTakeTaps) {
  Begin(1, 2);
  WaitForStep(6);
  // Source1 is not what step 6 asks for, so the step must not change.
  Press("Source1");
  EXPECT_EQ(Tutorial().tutorialID, 6);

  Tap("PauseBtn");
  Tap("ResumeBtn");
  WaitUntilGone("PausePopup");
  EXPECT_EQ(Follow().back(), 10);
}

// Were the main dish's stations to stand in for the appetizer's, the run could reach its serving step with nothing on
// the appetizer's plate, or with a cooked item that has no plate to go to.
TEST_F(KitchenTutorials, TheMainDishsStationsTakeNoPartInTheAppetizerRun) {
  // The first steps are those of these restaurants' level 2 rows in kLessons.
  for (const auto& [restaurant, firstStep] : {std::pair{1, 6}, {4, 7}}) {
    SCOPED_TRACE(restaurant);
    // Each restaurant's appetizer is new to its customers.
    Prefs().Delete(SharedPreferences::isFirstAppatizerServed);
    Begin(restaurant, GameData::aptzrUnlkLvl);
    const OpenKitchen& kitchen = Shared<OpenKitchen>();
    const Object& mainItem = kitchen.wares[kMainDish].front()->parts.item->Self();
    WaitForStep(firstStep);
    std::vector<int> steps;
    while (Tutorial().tutorialID < kitchen_step::kServeAppetizer) {
      const int step = steps.emplace_back(Tutorial().tutorialID);
      for (const int main : {BaseSourceOf(kMainDish), RawSourceOf(kMainDish)}) {
        // Source numbers count from 1 and the array from 0. A kitchen may lack one of these
        // sources, and its handle is then empty.
        if (const Handle<Object>& source = kitchen.sources[main - 1]) Press(*source);
      }
      Press(mainItem);
      Wait(0.3);
      // Only the asked tap below may move the run on. The check must end the test, since the rest
      // relies on still being at this step.
      ASSERT_EQ(Tutorial().tutorialID, step);
      TapAsAsked();
      // A step may wait for something to cook, hence the long limit.
      WaitUntil([&] { return !Tutorial().IsAtStep(step); }, 20);
    }
    EXPECT_EQ(steps.size(), std::size_t(kitchen_step::kServeAppetizer - firstStep));
    EXPECT_TRUE(kitchen.plates[kMainDish].front()->isEmpty());
    EXPECT_FALSE(mainItem.IsShown());
    EXPECT_EQ(Follow(), std::vector{int(kitchen_step::kServeAppetizer)});
    // Some kitchens end the run as the plate sets off.
    Wait(1);
    EXPECT_TRUE(kitchen.plates[kAppetizer].front()->isEmpty()) << "the run ended without the appetizer served";
    EXPECT_TRUE(Prefs().Flag(Key("TutRes0", restaurant) + "_10"));
  }
}

TEST_F(KitchenTutorials, TheOkButtonEndsTheMainRunWhereThereIsOne) {
  Begin(1, 0);
  FollowUpTo(5);
  EXPECT_FALSE(Shown("Speech/OkBtn"));

  Begin(2, 0);
  // Step 5 is the last of the main run. Restaurant 1 shows no button there, while restaurant 2
  // lets the player finish with it.
  FollowUpTo(5);
  Tap("Speech/OkBtn");
  EXPECT_TRUE(Prefs().Flag("isResTutorialCompleted2"));
  ExpectLevelGoesOn();
}

TEST_F(KitchenTutorials, ARunEndsWhenNobodyOrdersItsDish) {
  OpenEmptyScreen();
  ASSERT_TRUE(SelectAndPrepareLevel(Game(), 1, 2));
  // The change belongs between preparing the level and opening the kitchen: preparing sets up the
  // orders, and the kitchen has yet to start on them. With only a drink wanted, the appetizer's
  // lesson has nobody to serve, yet it must still be marked as done.
  Shared<GameData>().customersOrder.front() = "D";
  Open(resSceneNames[1]);
  Follow();
  EXPECT_TRUE(Prefs().Flag("TutRes01_10"));
  ExpectLevelGoesOn();
}

TEST_F(KitchenTutorials, ThePizzeriaHintsAtEachTopping) {
  // The taps bring a dish to the point where its hint appears, and the code is what must lie on
  // the tray after the one tap the hint asks for.
  struct Topping {
    int level;
    std::vector<const char*> taps;
    const char *code, *doneKey;
  };
  for (const auto& [level, taps, code, doneKey] : {Topping{6, {"Source1", "Source3"}, "MD1", "TutRes03_1"},
                                                   Topping{15, {"Source1", "Source3", "Source3"}, "MD2", "TutRes03_2"},
                                                   Topping{11, {"Source2", "Source4"}, "AD1", "TutRes03_0"}}) {
    SCOPED_TRACE(code);
    Begin(kPizzeria, level);
    Wait(0.2);
    // The comparison serves as an index: level 11 takes the first appetizer plate, the other two
    // levels the first main one.
    DishHolder& tray = *Shared<OpenKitchen>().plates[level == 11].front();
    for (const char* station : taps) Press(station);
    // This dish gets its topping after baking, so it is put in, awaited and taken out before the
    // hint can come.
    if (level == 11) {
      Press(tray.Self().name);
      WaitUntil([&] { return tray.Self().Require<CookingTimer>().isDishCooked; }, 20);
      Press(tray.Self().name);
    }
    WaitUntil([&] { return Tutorial().isTutorialActive; });
    Random random(level);
    // None of these 40 taps may add a topping or spoil the dish, or the code below would differ.
    TapAtRandom(random, 40);
    TapAsAsked();
    EXPECT_EQ(tray.productCode, code);
    EXPECT_TRUE(Prefs().Flag(doneKey));
    ExpectLevelGoesOn();
  }
}

TEST_F(KitchenTutorials, APizzaToppedBeforeItsHintCanStillBeBaked) {
  Begin(kPizzeria, 6);
  Wait(0.2);
  // The topping goes on before the hint can ask for it. The hint must then count as done by itself
  // and leave the pizza free to bake.
  for (const char* station : {"Source1", "Source3", "Topping1"}) Press(station);
  WaitUntil([&] { return Prefs().Flag("TutRes03_1"); });
  ExpectLevelGoesOn();
  Press("Plate1");
  WaitUntil([&] { return Require("Plate1").Require<CookingTimer>().isDishCooked; }, 20);
}

TEST_F(KitchenTutorials, TheSauceHintDoesNotComeUpForAPizza) {
  Begin(kPizzeria, 11);
  Wait(0.2);
  // Level 11 hints at the appetizer's sauce, but here a pizza is baked instead and the level must
  // go on undisturbed.
  for (const char* station : {"Source1", "Source3", "Plate1"}) Press(station);
  WaitUntil([&] { return Require("Plate1").Require<CookingTimer>().isDishCooked; }, 20);
  Press("Plate1");
  ExpectLevelGoesOn();
  EXPECT_TRUE(Tutorial().isLasagneaTut);
}

} // namespace
} // namespace zestova
