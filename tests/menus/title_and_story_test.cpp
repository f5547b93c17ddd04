#include "data/campaign/prepare_level.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/screen_names.h"
#include "engine/draw/text.h"
#include "support/campaign_journey.h"

#include <algorithm>

namespace zestova {
namespace {

struct TitleScreen : CampaignJourney {
  void Play() {
    Open(kMainMenuScreen);
    Tap("PlayBtn");
  }
  /// The loading bar's percentages, frame by frame, until `screen` has opened and lifted its overlay.
  std::vector<int> BarUntilOpen(std::string_view screen) {
    std::vector<int> shown;
    WaitUntil(
        [&] {
          const Object* percent = Find("Loading/LoadingBar/Percent");
          if (percent) shown.push_back(std::stoi(percent->Require<Text>().Get()));
          return Screen() == screen && !percent;
        },
        20);
    return shown;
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
  EXPECT_EQ(Prefs().GetInt("r6l0", -1), 0);
  Frame();
  EXPECT_FALSE(Shown("PauseBtn"));
  EXPECT_FALSE(Prefs().Flag("1stTimePlay", true));

  Prefs().SetFlag("DirectedGamePlay", true);
  Play();
  WaitForScreen(kMapScreen);
}

TEST_F(TitleScreen, TheLoadingBarOnlyEverMovesForwardFromPlayToTheKitchen) {
  // Each way is one loading screen: the bar of the screen that leaves and the bar of the one that opens under it.
  const auto expectForward = [](const std::vector<int>& bar) {
    EXPECT_TRUE(std::ranges::is_sorted(bar)) << testing::PrintToString(bar);
    EXPECT_EQ(bar.back(), 100);
  };
  for (const std::string_view story : {"NO", "YES"}) {
    SCOPED_TRACE(story);
    Open(kMainMenuScreen);
    Prefs().SetString("IsStoryEnabled", std::string(story));
    Tap("PlayBtn");
    if (story == "YES") {
      expectForward(BarUntilOpen(kStoryScreen));
      for (int page = 0; page < 4; ++page) {
        Tap("NextBtn");
        Wait(0.4);
      }
    }
    expectForward(BarUntilOpen(resSceneNames[6]));
  }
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
  for (const auto& [apart, from, to] : {Case{0.06, "Page1", "Page2"}, {0.1, "Page2", "Page3"}}) {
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
  EXPECT_FALSE(Prefs().Has("Keys"));
  OpenMap();
  OpenLevelList(6);
  EXPECT_EQ(TextOf("LevelList/Body/Trim"), "Steak House");
}

} // namespace
} // namespace zestova
