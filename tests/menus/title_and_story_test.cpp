/*
 * These tests start at the main menu and follow its ways out: straight into the first level, to
 * the map, or through the story. Stored flags decide which way the play button takes, so they are
 * set before the tap. Other tests cover the popups of the menu, the paging and skipping of the
 * story, and the developer tools.
 */
#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/screen_names.h"
#include "support/campaign_journey.h"

namespace zestova {
namespace {

struct TitleScreen : CampaignJourney {
  void Play() {
    Open(kMainMenuScreen);
    Tap("PlayBtn");
  }
  void OpenStory() {
    Open(kMainMenuScreen);
    Prefs().SetString("IsStoryEnabled", "YES");
    Tap("PlayBtn");
    WaitForScreen(kStoryScreen);
  }
};

TEST_F(TitleScreen, TheFirstPlayGoesStraightIntoTheFirstLevelAndLaterOnesToTheMap) {
  Open(kMainMenuScreen);
  Prefs().SetString("IsStoryEnabled", "NO");
  Wait(1.5);
  EXPECT_FALSE(Shown("DailyRewardPopup"));
  Tap("PlayBtn");
  WaitForScreen(resSceneNames[6]);
  EXPECT_TRUE(Prefs().Flag("FromMainMenu"));
  // The default of -1 tells a stored 0 from a level that has no entry at all.
  EXPECT_EQ(Prefs().GetInt("r6l0", -1), 0);
  Frame();
  EXPECT_FALSE(Shown("PauseBtn"));
  // The default is true, so this passes only if false was really stored.
  EXPECT_FALSE(Prefs().Flag("1stTimePlay", true));

  Prefs().SetFlag("DirectedGamePlay", true);
  Play();
  WaitForScreen(kMapScreen);
}

TEST_F(TitleScreen, OffersTheDailyRewardAfterTheFirstRunAndSellsNoAdsOnce) {
  HaveWon(1);
  Open(kMainMenuScreen);
  Tap("RemoveAdsBtn");
  WaitUntilGone("RemoveAdsBtn");
  WaitUntilShown("DailyRewardPopup", 1.5);
}

TEST_F(TitleScreen, TheSocialInvitationOpensThePageAndRemembersBeingClosed) {
  config.socialPageUrl = "https://example.org/zestova";
  Open(kMainMenuScreen);
  Game().Canvas().Require("FBStartPopup").Show();
  Tap("FBStartPopup/Body/LikeBtn");
  EXPECT_EQ(script.openedUrls, std::vector{config.socialPageUrl});
  Tap("Close");
  WaitUntilGone("FBStartPopup");
  EXPECT_FALSE(Prefs().Flag("FBStartPopup", true));
}

TEST_F(TitleScreen, TheStoryNeverTakesAVeteransStarsAndItsLevelHasItsOwnTargets) {
  HaveWon(30);
  Prefs().Delete("isStoryFinished");
  OpenMap();
  // Picking a later level leaves its targets in the shared state. The story must replace them with
  // those of the first level, which the lower coin goal at the end confirms.
  PickLevel(1, 10);
  const int laterGoal = Shared<TargetHandler>().coins;

  OpenStory();
  for (int page = 0; page < 4; ++page) {
    Tap("NextBtn");
    // Each page has turned before the next tap.
    Wait(0.4);
  }
  EXPECT_EQ(Shared<LevelClockBase>().gameTimer, float(Shared<GameData>().time));
  WaitForScreen(resSceneNames[6]);
  // The first level keeps its three stars although the story sends the player into it again.
  EXPECT_EQ(Prefs().GetInt("r6l0"), 3);
  EXPECT_TRUE(Prefs().Flag("isStoryFinished"));
  EXPECT_EQ(Shared<TargetHandler>().time, Shared<GameData>().time);
  EXPECT_LT(Shared<TargetHandler>().coins, laterGoal);
}

TEST_F(TitleScreen, ADoubleTapOnNextTurnsOnePage) {
  OpenStory();
  struct Case {
    double apart;
    const char *from, *to;
  };
  // The second case goes on from Page2, where the first must have ended, so their order matters.
  for (const auto& [apart, from, to] : {Case{0.06, "Page1", "Page2"}, {0.1, "Page2", "Page3"}}) {
    // The place is taken once, so the second tap lands on the same spot even if the page has begun
    // to move.
    const Vec2 next = CentreOf(std::string(from) + "/bubble/NextBtn");
    TapAt(next);
    Wait(apart);
    TapAt(next);
    Wait(1);
    EXPECT_TRUE(Shown(to)) << apart;
  }
}

TEST_F(TitleScreen, TheStoryTypesItsCaptionAndCanBeSkippedAfter22Seconds) {
  OpenStory();
  const std::string begun = TextOf("Page1/bubble");
  // Stops just short of the 22 seconds; the one second waited further down then carries the story
  // past them.
  WaitUntil([&] { return Game().time.SinceScreenLoad() > 21.5; }, 22);
  EXPECT_TRUE(TextOf("Page1/bubble").starts_with(begun) && TextOf("Page1/bubble") != begun);
  EXPECT_FALSE(CanTap("SkipBtn"));
  Wait(1);
  Tap("SkipBtn");
  WaitForScreen(resSceneNames[6]);
}

TEST_F(TitleScreen, DeveloperToolsNeedTheTestSwitch) {
  Open(kMainMenuScreen);
  EXPECT_FALSE(Shown("TestTools"));
  OpenMap();
  EXPECT_FALSE(Shown("TestTools"));

  // The switch is set before the restart, so the game starts with it on.
  testingSwitch = true;
  Restart();
  OpenMap();
  const int coins = Prefs().GetInt("coinsCount"), gems = Prefs().GetInt("diamondsCount");
  Tap("TestCoinsBtn");
  Tap("TestGemsBtn");
  EXPECT_EQ(Prefs().GetInt("coinsCount"), coins + 1000);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), gems + 20);
  EXPECT_TRUE(Prefs().Flag("isUnlimitedLifeActive"));

  Open(kMainMenuScreen);
  Tap("TestUnlockBtn");
  EXPECT_EQ(Prefs().GetInt("Keys"), 19);
  Tap("TestResetBtn");
  // Asks for the key itself, as a count of 0 could also be a stored value.
  EXPECT_FALSE(Prefs().Has("Keys"));
  OpenMap();
  OpenLevelList(6);
  EXPECT_EQ(TextOf("LevelList/Body/Trim"), "Steak House");
}

} // namespace
} // namespace zestova
