/*
 * Checks the side game's rules without running the game: what a loss or a win does to the saved
 * level, when stars are given, how a damaged star record is mended, and how the levels file agrees
 * with the bands that BandOf gives.
 */
#include "engine/core/files.h"
#include "engine/save/save_store.h"
#include "sidegame/lists/parsers.h"
#include "sidegame/play/level_band.h"
#include "sidegame/results/result_popup.h"
#include "sidegame/state/ladder.h"
#include "sidegame/state/star_record.h"

#include <gtest/gtest.h>

namespace zestova::sidegame {

TEST(DinerLadder, EachLossInARowCostsMore) {
  struct Case {
    int level, losses, levelAfter, lossesAfter;
  };
  // The first loss costs one level, 12 to 11. The second can cost more, 39 to 35, though 0 rises
  // to 1 and 42 stays. The third goes from 42 to 1 and clears the count.
  for (const Case each : {Case{1, 0, 0, 1},
                          {12, 0, 11, 1},
                          {0, 1, 1, 2},
                          {4, 1, 1, 2},
                          {7, 1, 5, 2},
                          {39, 1, 35, 2},
                          {42, 1, 42, 2},
                          {42, 2, 1, 0}}) {
    SaveStore prefs;
    prefs.SetInt("MiniGameLevelProgress", each.level);
    prefs.SetInt("MiniGameLoseStar", each.losses);
    SlipDownLadder(prefs);
    EXPECT_EQ(prefs.GetInt("MiniGameLevelProgress"), each.levelAfter) << each.level;
    EXPECT_EQ(prefs.GetInt("MiniGameLoseStar"), each.lossesAfter) << each.level;
    // The lost level played again, and won.
    ClimbLadder(prefs, std::max(each.level, 1));
    // A win sets the saved level from the level played, not from the one slipped to: 12 lost and
    // then won gives 13.
    EXPECT_EQ(prefs.GetInt("MiniGameLevelProgress"), std::max(each.level, 1) + 1);
    EXPECT_EQ(prefs.GetInt("MiniGameLoseStar"), 0);
  }
}

TEST(DinerStars, NeedMoreThanTenAndThirtyPerCentOverTheGoal) {
  // Exactly 10 or 30 per cent over is not enough. For a goal of 15 the marks are 16.5 and 19.5, so
  // 17 passes the first and 20 the second.
  for (const auto [score, goal, stars] : {std::array{99, 100, 0},
                                          {100, 100, 1},
                                          {110, 100, 1},
                                          {111, 100, 2},
                                          {130, 100, 2},
                                          {131, 100, 3},
                                          {17, 15, 2},
                                          {20, 15, 3}}) {
    EXPECT_EQ(StarsFor(score, goal), stars) << score << " of " << goal;
  }
}

TEST(DinerStars, ADamagedRecordKeepsWhatCanBeRead) {
  // An empty world: 0 for the first level and -1 for the rest.
  std::string world = "0";
  for (int level = 2; level <= kLevelsInWorld; ++level) world += "!-1";
  EXPECT_EQ(FormatStarRecord(ParseStarRecord("")), world + "%" + world + "%" + world);
  // An entry that is no star count, x or 99, becomes 0, and an empty one -1. The level after the
  // last one won gets 0, and a world that is absent is filled in as empty.
  const std::string mended = FormatStarRecord(ParseStarRecord("3!x!2!99!!1%2"));
  EXPECT_TRUE(mended.starts_with("3!0!2!0!-1!1!0!-1!")) << mended;
  EXPECT_NE(mended.find("%2!0!-1!"), std::string::npos);
  EXPECT_TRUE(mended.ends_with("%" + world));
}

TEST(DinerLevels, GoalsRiseAndEveryNoveltyIsAnnounced) {
  LevelsParser levels;
  levels.ParseXML(ReadAsset("Levels/Levels.xml"));
  ASSERT_EQ(levels.ListOfLevels.size(), 60u);
  for (int level = 2; level <= 60; ++level) {
    const LevelBand now = BandOf(level), before = BandOf(level - 1);
    const bool novelty = now.maxNumberOfCharachters != before.maxNumberOfCharachters ||
                         now.numberOfUnlockedIngredients != before.numberOfUnlockedIngredients ||
                         now.maxNumberOfIngredientsPerOrder != before.maxNumberOfIngredientsPerOrder ||
                         level == kFreezeLevel || level == kAddTimeLevel;
    // This holds both ways: an announcement without a novelty fails as well.
    EXPECT_EQ(levels.Level(level).levelUnlockedItem != 0, novelty) << level;
    EXPECT_GT(levels.Level(level).levelGoal, levels.Level(level - 1).levelGoal);
  }
  EXPECT_EQ(levels.Level(75).levelGoal, levels.Level(60).levelGoal);
}

TEST(DinerLevels, ReadingStopsAtADamagedRecord) {
  std::string xml = ReadAsset("Levels/Levels.xml");
  // Spoils the goal of the third record; the two before it are kept, and none after it is read.
  xml.insert(xml.find("</goal>", xml.find("number=\"3\"")), "x");
  LevelsParser levels;
  levels.ParseXML(xml);
  EXPECT_EQ(levels.ListOfLevels.size(), 2u);
}

} // namespace zestova::sidegame
