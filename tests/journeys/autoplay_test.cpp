/*
 * Lets the automatic player work through whole levels at different paces and compares each outcome
 * with what the preferences hold afterwards. One restaurant is played from its first level to its
 * last; the others are sampled at their first level, at the levels named by the unlock constants,
 * and at their last.
 */
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "kitchen/open_kitchen.h"
#include "level/tutorial_state.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct Autoplaying : Journey {};

TEST_F(Autoplaying, FinishesEverySteakHouseLevel) {
  for (int level = 0; level < GameData::LevelsInRestaurants[0]; ++level) {
    SCOPED_TRACE(level);
    // Read before the level opens, so the difference afterwards is what this level alone paid.
    const int coinsBefore = Prefs().GetInt(SharedPreferences::coinsCount);
    Level(kSteakHouse, level);
    const LevelOutcome outcome = Autoplay();
    // Only the first five levels have to be won; for later ones, lost or won, the stored coins and
    // stars must still agree with the outcome.
    if (level < 5) {
      EXPECT_TRUE(outcome.won);
    }
    if (level > 0) {
      EXPECT_EQ(Prefs().GetInt(SharedPreferences::coinsCount), coinsBefore + outcome.coins);
    }
    // A negative stored value counts as no stars: -1 becomes 0.
    EXPECT_EQ(std::max(Prefs().GetInt(Key("r6l", level)), 0), outcome.stars);
  }
  EXPECT_EQ(Prefs().GetInt("CandyCount") + Prefs().GetInt("CupCakeCount"), 4) << "The tutorials' gifts are never used";
}

TEST_F(Autoplaying, ASlowPlayerWinsTheFirstFiveLevelsAndAnIdleOneDeclinesTheOfferAndLoses) {
  for (int level = 0; level < 5; ++level) {
    Level(kSteakHouse, level);
    EXPECT_TRUE(Autoplay(kSlowPace).won) << level;
  }
  Level(kSteakHouse, 5);
  EXPECT_FALSE(Autoplay(kIdlePace).won);
  EXPECT_FALSE(Prefs().Has(SharedPreferences::MoreTimeAmount));
}

struct Restaurant {
  int id;
  int lastLevel;
};

struct EveryKitchen : Journey, testing::WithParamInterface<Restaurant> {};

TEST_P(EveryKitchen, PlaysItsFirstLevelEveryIntroductionAndItsLast) {
  const auto [restaurant, lastLevel] = GetParam();
  Prefs().SetFlag(SharedPreferences::DirectedGamePlay, true);
  for (const int level :
       {0, GameData::aptzrUnlkLvl, GameData::mainTpng1UnlkLvl, GameData::aptzrTpngUnlkLvl, GameData::mainTpng2UnlkLvl,
        GameData::aptzrTpng2UnlkLvl, GameData::sideOdrUnlkLvl, lastLevel}) {
    SCOPED_TRACE(level);
    Level(restaurant, level);
    const LevelOutcome outcome = Autoplay();
    // A win is required of the first level only, while the dish count and the finished tutorial
    // are required of each.
    if (level == 0) {
      EXPECT_TRUE(outcome.won);
    }
    EXPECT_GT(Prefs().GetInt(SharedPreferences::SoldDishes), 3);
    EXPECT_FALSE(Shared<TutorialState>().isTutorialActive);
  }
}

// Restaurant 6 is absent from the list; the suite above reads its stars under the "r6l" keys.
INSTANTIATE_TEST_SUITE_P(AfterTheSteakHouse, EveryKitchen,
                         testing::Values(Restaurant{0, 29}, Restaurant{1, 24}, Restaurant{2, 24}, Restaurant{3, 24},
                                         Restaurant{4, 24}, Restaurant{5, 29}, Restaurant{7, 29}, Restaurant{8, 29}),
                         [](const auto& info) { return Key("Restaurant", info.param.id); });

} // namespace
} // namespace zestova
