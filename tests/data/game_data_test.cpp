/*
 * Checks how level targets, prices and progress are read and stored. A target entry is a short
 * text of parts joined by plus signs; GameData reads it into its shared fields, either directly or
 * by restaurant and level through InitTarget. The progression checks use a SaveStore of their own,
 * where r6l0 holds the state of level 0 in restaurant 6.
 */
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/lists/plist_data_binary.h"
#include "data/lists/target_entry.h"
#include "support/journey.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

using testing::ElementsAre;
using GameDataTest = Journey;

TEST_F(GameDataTest, AnEntryChangesWhatItNamesAndABadOneChangesNothing) {
  GameData& data = Shared<GameData>();
  const auto goals = [&] {
    return std::tuple(data.TargetType, data.coins, data.timeExtend, data.mode, data.RequiredStarsForMedal);
  };
  // A T with a number sets the coin goal and adds the kind coins, while a T with a word adds that
  // word as a kind. The unknown part and the empty one at the end are passed over.
  ASSERT_TRUE(data.ReadTargetEntry("T=420+T=likes+ET=10+M=m+K=2+other+"));
  const auto before = goals();
  EXPECT_THAT(before, testing::FieldsAre(ElementsAre("coins", "likes"), 420, 10, "m", 2));

  // The first two begin with a valid T=1, so coins staying at 420 shows that a bad entry stores
  // none of its parts. The others break the goal itself: above 100000, past an int, not whole, or
  // empty.
  for (const char* bad : {"T=1+ET=soon", "T=1+M=h+K", "T=100001", "T=99999999999", "T=1.5", "T="}) {
    EXPECT_FALSE(data.ReadTargetEntry(bad)) << bad;
  }
  EXPECT_FALSE(data.InitTarget(6, 20));
  EXPECT_FALSE(data.InitTarget(3, 0));
  EXPECT_FALSE(data.InitTarget(-1, 0));
  EXPECT_EQ(goals(), before);

  ASSERT_TRUE(data.ReadTargetEntry("M=h+Time=200"));
  // Parts the entry leaves out keep their earlier values, here 420, 10 and 2, but the list of
  // kinds is replaced.
  EXPECT_THAT(goals(), testing::FieldsAre(ElementsAre("200"), 420, 10, "h", 2));

  // The bounds of what a level can play are themselves playable.
  ASSERT_TRUE(data.ReadTargetEntry("T=1+ET=0+K=1"));
  ASSERT_TRUE(data.ReadTargetEntry("T=100000+ET=600+K=3"));
  EXPECT_THAT(goals(), testing::FieldsAre(ElementsAre("coins"), 100000, 600, "h", 3));
}

TEST_F(GameDataTest, ALevelThatWasWonReadsItsReplayEntry) {
  const PlistRawBinaryVar& record = Shared<PlistDataBinary>().RecordOf(4);
  for (const int state : {-1, 0, 1, 3}) {
    StoreLevelState(Prefs(), 4, 12, state);
    ASSERT_TRUE(Shared<GameData>().InitTarget(4, 12));
    // States 1 and 3 count as won and use the second list; -1 and 0 use the first.
    const std::string& entry = (state > 0 ? record.plistTargets2 : record.plistTargets)[12];
    EXPECT_EQ(Shared<GameData>().coins, TargetEntry::Parse(entry)->coinGoal);
  }
}

TEST_F(GameDataTest, BuiltInEntriesNameEverythingAndBringNewTargetsWhereTheHintsExpectThem) {
  std::map<std::string, int> firstLevelOf;
  for (int level = 0; level < kCampaignLevels; ++level) {
    const int restaurant = RestaurantOfLevel(level), local = LocalLevelIndex(restaurant, level);
    const PlistRawBinaryVar& record = Shared<PlistDataBinary>().RecordOf(restaurant);
    for (const std::string& text : {record.plistTargets.at(local), record.plistTargets2.at(local)}) {
      const TargetEntry entry = TargetEntry::Parse(text).value();
      EXPECT_TRUE(entry.coinGoal && entry.extraSeconds && entry.mode && entry.starsForKey) << text;
      // emplace keeps the first level stored for a kind, and the levels come in rising order, so
      // the map ends up with the earliest.
      for (const std::string& kind : entry.kinds) firstLevelOf.emplace(kind, level);
    }
  }
  EXPECT_THAT((std::array{firstLevelOf["likes"], firstLevelOf["burn"], firstLevelOf["nlc"], firstLevelOf["trash"]}),
              ElementsAre(10, 14, 24, 33));

  Shared<GameData>().InitCoinsForKitchenUpgrade(6);
  EXPECT_EQ(Shared<GameData>().CoinsRequiredForKitchenUpgrade1[0], 0);
  EXPECT_THAT(Shared<GameData>().CoinsRequiredForKitchenUpgrade2, testing::Each(testing::Gt(0)));
}

TEST_F(GameDataTest, UpgradesAddToThePriceAndComeOffTheTime) {
  Prefs().SetInt("r1MainP", 3);
  Prefs().SetFloat("r1item3", 2);
  GameData& data = Shared<GameData>();
  data.GetProductPrice(1);
  data.GetCookingTime(1);
  EXPECT_THAT((std::array{data.MainProductPrice, data.AptzProductPrice, data.DrinkProductPrice, data.SideProductPrice}),
              ElementsAre(11, 8, 4, 6));
  EXPECT_THAT((std::array{data.MainPreprTime, data.AptzrPrepTime, data.DrinkPrepTime, data.SidePreprTime}),
              ElementsAre(5, 5, 3, 6));
}

TEST(Progression, LevelsAreNumberedAcrossThePlayOrder) {
  // Restaurant 6 comes first with levels 0 to 19, then restaurant 1 with 20 to 44, then restaurant
  // 4 from 45.
  for (const auto& [global, restaurant, local] : {std::array{19, 6, 19}, {20, 1, 0}, {45, 4, 0}, {214, 8, 29}}) {
    EXPECT_EQ(RestaurantOfLevel(global), restaurant);
    EXPECT_EQ(LocalLevelIndex(restaurant, global), local);
    EXPECT_EQ(GlobalLevelIndex(restaurant, local), global);
  }
}

TEST(Progression, TheFirstLockingKeepsTheDirectedWinAndNeverRunsAgain) {
  SaveStore prefs;
  prefs.SetInt("r6l0", 2);
  prefs.SetFlag("Level1Win", true);
  LockAllLevelsForRestaurants(prefs);
  // The fallback 9 shows that the 0 for r6l1 is stored, as a missing key would give 9.
  EXPECT_THAT((std::array{prefs.GetInt("r6l0"), prefs.GetInt("r6l1", 9), prefs.GetInt("r6l2"), prefs.GetInt("r8l29")}),
              ElementsAre(2, 0, -1, -1));

  prefs.SetInt("r6l2", 3);
  LockAllLevelsForRestaurants(prefs);
  EXPECT_EQ(prefs.GetInt("r6l2"), 3);
}

TEST(Progression, TheDeveloperUnlockStopsOneKeyShortOfTheNextRestaurant) {
  SaveStore prefs;
  UnlockRestaurantsNow(prefs);
  UnlockRestaurantsNow(prefs);
  EXPECT_THAT((std::array{prefs.GetInt("Keys"), prefs.GetInt("r6l19"), prefs.GetInt("r1l24"), prefs.GetInt("r4l0")}),
              ElementsAre(44, 3, 1, -1));
  EXPECT_TRUE(HasLevelKey(prefs, 19));
  EXPECT_FALSE(HasLevelKey(prefs, 44));

  for (int call = 0; call < 10; ++call) UnlockRestaurantsNow(prefs);
  EXPECT_EQ(prefs.GetInt("HighestUnlockedLevel"), 214);
  EXPECT_EQ(LatestUnlockedRestaurant(prefs), 8);
}

TEST(Progression, OnTheMapTheChosenRestaurantIsOpenAndAgreesWithItsPosition) {
  SaveStore prefs;
  prefs.SetInt("latestUnlockedRestaurant", 4);
  // Restaurant 1 comes before 4 in the play order, so it stays chosen; -1, 3 and 8 give way to 4.
  // lURIndex is 2 because 4 comes third, after 6 and 1.
  for (const auto& [before, after] : {std::pair{-1, 4}, {1, 1}, {8, 4}, {3, 4}}) {
    Selection selection{.resID = before};
    selection.ArriveAtMap(prefs);
    EXPECT_THAT((std::array{selection.resID, selection.resIndex, selection.lURIndex}),
                ElementsAre(after, PositionInPlayOrder(after), 2));
  }
}

} // namespace
} // namespace zestova
