/*
 * These tests drive the path from the map through the level list and the level popup into a level.
 * A test first sets up campaign progress, then opens the map, since list and popup are filled from
 * the stored progress. Picking a level fills shared state, the Selection, GameData and the level
 * clock, and the tests compare it with what the popup showed. The last two tests change that state
 * by hand while the popup is up and have it drawn again.
 */
#include "data/campaign/medil_manger.h"
#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/screen_names.h"
#include "engine/draw/image.h"
#include "menus/hints/hint_table.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/select_level_popup.h"
#include "services/lives/init_script.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct LevelChoice : CampaignJourney {
  void CloseList() {
    Tap("Close");
    WaitUntilGone("LevelList");
  }
  bool IsHighlighted(const std::string& level) { return Shown(level + "/Face/highlight"); }
};

TEST_F(LevelChoice, TheListShowsTheNextLevelWhereverItIs) {
  // Wins count through the restaurants in campaign order, while level numbers begin again at 1 in
  // each. Restaurant 1 opens after the 20 levels of restaurant 6, so 44 wins leave 24 there and
  // level 25 is next.
  for (const auto& [won, restaurant, next] : {std::tuple{0, 6, 1}, {19, 6, 20}, {44, 1, 25}, {120, 0, 26}}) {
    HaveWon(won);
    OpenMap();
    OpenLevelList(restaurant);
    const std::string level = "Level" + std::to_string(next);
    EXPECT_TRUE(IsHighlighted(level) && CanTap(level)) << won;
  }
  // Still the list of the last row: restaurant 0 opens at 95 wins, so 120 wins give 25 keys of its
  // 30 levels.
  EXPECT_EQ(TextOf("LevelList/Body/Keys"), "25/30");
  EXPECT_FALSE(Shown("Level31"));
}

TEST_F(LevelChoice, FindAndTheKeysFlightWorkAtEveryOpening) {
  // The second argument lists won levels that gave no key, counted from 0, so 1 and 5 are Level2
  // and Level6.
  HaveWon(18, {1, 5});
  OpenMap();
  for (const char* newKey : {"isKeyAnimated16", "isKeyAnimated17"}) {
    // Deleting one more flag before each opening makes the key fly again; the third opening
    // deletes none and must show no flight.
    Prefs().Delete(newKey);
    OpenLevelList(6);
    WaitUntilShown("FlyingKey", 1);
    WaitUntilGone("FlyingKey", 2);
    // The list does not open at Level2, so the tap on Find has to bring it into reach. Level6
    // lacks its key too, but the first one without a key wins.
    EXPECT_FALSE(CanTap("Level2"));
    Tap("FindBtn");
    Frame();
    EXPECT_TRUE(IsHighlighted("Level2") && CanTap("Level2"));
    EXPECT_FALSE(IsHighlighted("Level6"));
    CloseList();
  }
  OpenLevelList(6);
  Wait(0.5);
  EXPECT_FALSE(Shown("FlyingKey"));
}

TEST_F(LevelChoice, APickNeedsAnOpenLevelAndALife) {
  HaveWon(2);
  Prefs().SetInt("C_LevelPlayCount", 2);
  OpenMap();
  // With two wins level 3 is the next one, so level 4 is still closed.
  PickLevel(6, 4);
  EXPECT_FALSE(Shown("LevelDescpPopup"));

  Instance<InitScript>()->SpendLife(5);
  Tap("Level3");
  WaitUntilShown("NoLifePopup");
  EXPECT_EQ(Prefs().GetInt("C_LevelPlayCount"), 0);
  Tap("Close");
  WaitUntilGone("NoLifePopup");

  // The same tap on the same level now passes, which shows that only the missing life held it
  // back.
  Instance<InitScript>()->AddUnlimitedLife(1);
  Tap("Level3");
  WaitUntilShown("LevelDescpPopup");
}

TEST_F(LevelChoice, PlayOpensThePickedLevelWithTheClockThatWasShown) {
  // Index 22 less the 20 levels of restaurant 6 is 2, so the level without a key is level 3 of
  // restaurant 1, and picking it counts as a replay for the key.
  HaveWon(27, {22});
  OpenMap();
  PickLevel(1, 3);
  EXPECT_TRUE(Shown("Level: 3"));
  EXPECT_TRUE(Shared<MedilManger>().RePlayMedelLevel);
  EXPECT_TRUE(Shown("Dish0" + std::to_string(Shared<GameData>().RequiredStarsForMedal) + "/MedalIcon"));
  // Read before the tap on StartBtn, because the popup is gone once the level has loaded.
  const float seconds = std::stof(TextOf("Time"));
  Tap("StartBtn");
  EXPECT_EQ(Shared<LevelClockBase>().gameTimer, seconds);
  WaitForScreen(resSceneNames[1]);
  EXPECT_EQ(Shared<Selection>().levelNum, 22);
}

TEST_F(LevelChoice, DuringTheOnboardingTheTargetsStayHiddenAndTheLevelHasItsOwnClock) {
  Prefs().SetInt("r6l0", 0);
  // With a key the popup asks for its hints, and the coins one would point at the empty target area.
  Prefs().SetInt("Keys", 1);
  // The hint is made due again, so its absence below comes from the onboarding and not from having
  // been seen already.
  ForgetHints({hint::kCoinsTarget});
  OpenMap();
  PickLevel(6, 1);
  Wait(1);
  EXPECT_FALSE(Shown("Target01"));
  EXPECT_EQ(TextOf("Mode"), "");
  for (const char* figure : {"Time", "Customers"}) EXPECT_FALSE(Shown(figure)) << figure;
  EXPECT_FALSE(Instance<TutorialLevelScreen>()->IsBusy());
  EXPECT_FALSE(CanTap("UpgradeBtn"));
  Tap("StartBtn");
  EXPECT_EQ(Shared<LevelClockBase>().gameTimer, float(Shared<GameData>().time));

  // From here on the same level counts as an ordinary one, with targets, a time and the hint held
  // back before.
  Prefs().SetFlag("DirectedGamePlay", true);
  OpenMap();
  PickLevel(6, 1);
  EXPECT_TRUE(Shown("Target01"));
  EXPECT_EQ(TextOf("Time"), std::to_string(Shared<GameData>().time));
  EXPECT_TRUE(ReadHint().starts_with("Beat your target"));
}

TEST_F(LevelChoice, ALevelWithoutAnEntryCannotBeStarted) {
  HaveWon(5);
  OpenMap();
  PickLevel(6, 6);
  // Restaurant 6 has 20 levels, indexed 0 to 19, so 20 is the first index without an entry. Hiding
  // and showing the popup makes it read the changed selection.
  Shared<Selection>().resLevel = 20;
  Require("LevelDescpPopup").Hide().Show();
  Wait(0.5);
  EXPECT_FALSE(CanTap("StartBtn") || Shown("Target01") || Shown("MedalIcon"));
  Tap("Close");
  WaitUntilGone("LevelDescpPopup");
  Tap("Level6");
  Wait(0.5);
  EXPECT_TRUE(CanTap("StartBtn"));
}

TEST_F(LevelChoice, AFifthTargetTakesTheFourthSlotAndOnlyMainTargetsShowAmounts) {
  HaveWon(5);
  OpenMap();
  PickLevel(6, 6);
  GameData& level = Shared<GameData>();
  // Six kinds compete for four slots, and the fourth must end up with the clock. The unknown kind
  // in the second slot must show no amount.
  level.TargetType = {"coins", "unheard-of", "nlc", "trash", "burn", "time"};
  level.mode = "h";
  Instance<SelectLevelPopup>()->SetTarget();
  EXPECT_EQ(TextOf("Target01"), std::to_string(level.coins));
  EXPECT_FALSE(Shown("Target02/Text"));
  EXPECT_EQ(Require("Target04").Require<Image>().SpriteName(), "ui/clock");
  EXPECT_EQ(TextOf("Mode"), "Supper Hard");
}

} // namespace
} // namespace zestova
