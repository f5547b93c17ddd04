/*
 * Checks when ads are shown, what they pay and which analytics events they send, against scripted
 * services. The script object is both the control and the record: a test sets whether ads load,
 * display or close by themselves, then reads the loads, shows, revenues and events collected
 * there. Switches, counters and flags are set in the preferences before a call, and the handler
 * answers to them at that call.
 */
#include "services/ads/ads_handler.h"

#include <algorithm>

#include "data/campaign/prepare_level.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "services/analytics/track_analytics.h"
#include "support/services_journey.h"

namespace zestova {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Advertising : public ServicesJourney {
protected:
  AdsHandler& Ads() { return *Instance<AdsHandler>(); }

  /// The ad events since the last call, each as one line.
  std::vector<std::string> TakeReports() {
    // Gives the events of the last action time to arrive. The list is then emptied, so a test can
    // also call this just to drop what it does not want to see.
    Wait(0.1);
    std::vector<std::string> lines;
    for (const auto& event : std::exchange(script.events, {})) {
      std::string& line = lines.emplace_back(event.name);
      for (const char* key : {"ad_type", "placement", "result"}) line += " " + std::get<std::string>(event[key]);
    }
    return lines;
  }
  // Counts the requests, whether or not they succeeded, which lets a test time the retries of
  // failing loads.
  long InterstitialLoads() { return std::ranges::count(script.adLoads, AdFormat::Interstitial); }
};

TEST_F(Advertising, EachPlacementObeysItsSwitchAndTheNoAdsFlag) {
  const struct {
    void (AdsHandler::*show)();
    std::string remoteSwitch, placement;
  } cases[] = {{&AdsHandler::ShowAdsAtGameWin, "CanShowGameWinAds", "gameWin"},
               {&AdsHandler::ShowAdsAtGameOver, "CanShowGameLossAds", "gameLose"},
               {&AdsHandler::ShowAdsAtPause, "CanShowPauseAds", "pause"},
               {&AdsHandler::ShowPopupsAds, "CanShowPopupAds", "popupOpenClose"}};
  Begin();
  for (const auto& [show, remoteSwitch, placement] : cases) {
    SCOPED_TRACE(placement);
    // Two closes count as skipped already, so the popup case shows its ad at the first call that
    // is allowed instead of waiting for a third.
    Prefs().SetInt("PopupAdsSkipCount", 2);
    // The two blocks are tried one at a time: first the switch is off (2) with the flag clear,
    // then the switch is on (1) with the flag set. Either has to be enough by itself.
    Prefs().SetInt(remoteSwitch, 2);
    (Ads().*show)();
    Prefs().SetInt(remoteSwitch, 1);
    Prefs().SetFlag("RemoveAds", true);
    (Ads().*show)();
    EXPECT_THAT(TakeReports(), IsEmpty());

    Prefs().SetFlag("RemoveAds", false);
    (Ads().*show)();
    EXPECT_THAT(TakeReports(), ElementsAre("video_ads_available interstitial " + placement + " success",
                                           "video_ads_started interstitial " + placement + " started",
                                           "video_ads_watch interstitial " + placement + " watched"));
  }
  EXPECT_EQ(script.adRevenues.size(), 4u);

  // Four ads have been shown, one for each placement. The next two closes leave it at four and the
  // third makes it five.
  for (const unsigned shown : {4, 4, 5}) {
    Ads().ShowPopupsAds();
    EXPECT_EQ(script.adsShown.size(), shown) << "only every third close shows an ad";
  }
}

TEST_F(Advertising, FailedLoadsWaitTwiceAsLongEachTimeUntilOneSucceeds) {
  script.adsLoad = false;
  Launch();
  WaitUntil([&] { return InterstitialLoads() == 1; });
  OpenEmptyScreen();
  // The waits add up to 190 seconds of game time, so the game runs ten times as fast. The
  // measuring uses the game's own clock, so the delays still read as 2, 4, 8 and so on.
  Game().time.scale = 10;
  const auto secondsToNextLoad = [&] {
    const double start = Game().time.now;
    // The count is taken when the wait begins, so a load asked for earlier does not end it.
    WaitUntil([&, loads = InterstitialLoads()] { return InterstitialLoads() > loads; });
    return Game().time.now - start;
  };
  // The second 64 shows that the doubling stops there.
  for (const int delay : {2, 4, 8, 16, 32, 64, 64}) EXPECT_NEAR(secondsToNextLoad(), delay, 0.6);

  // Lets the load just asked for succeed, then makes later ones fail again.
  script.adsLoad = true;
  Wait(0.1);
  script.adsLoad = false;
  Prefs().SetInt("CanShowPauseAds", 1);
  Ads().ShowAdsAtPause();
  // This load replaces the ad just shown and is not a retry, so its time is not checked. Its
  // failure starts the waits again at 2 seconds.
  secondsToNextLoad();
  EXPECT_NEAR(secondsToNextLoad(), 2, 0.6);
}

TEST_F(Advertising, AClickIsReportedOnceInPlaceOfTheWatch) {
  // The video stays open, so that the test can send the clicks and the close by hand.
  script.adsCloseThemselves = false;
  Begin();
  Ads().ShowRewardedAdsFor(reward::kCoinsAndGems, false);
  TakeReports();
  // Read while the video is open, so the sums below show what is paid from here on, once in spite
  // of two clicks.
  const int coins = Coins(), gems = Gems();
  AdSignals& video = Shared<Platform>().ads->Events(AdFormat::Rewarded);
  video.clicked.Emit({});
  video.clicked.Emit({});
  video.hidden.Emit({});
  EXPECT_THAT(TakeReports(), ElementsAre("video_ads_watch rewarded default clicked"));
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_EQ(Gems(), gems + 2);
}

TEST_F(Advertising, AVideoPaysAndASecondPaysDouble) {
  Begin();
  Prefs().SetInt("diamondsCount", 0);
  Spawn("Store");
  TapAndWait("BuyGems0");
  EXPECT_EQ(Gems(), 2);
  EXPECT_TRUE(Shown("Congrats! You got 2 Gem.\nGet 2x more by watching a video Ad."));
  TapAndWait("DoubleBtn");
  // The first video paid 2 and the second 4 more, so 0 became 2 and then 6.
  EXPECT_EQ(Gems(), 6);
  EXPECT_TRUE(Shown("Congrats! You got 4 Gem.\nGet 2x more by watching a video Ad."));
  EXPECT_FALSE(CanTap("DoubleBtn"));
  WaitUntilGone("DoubleRewardPopup", 2.5);

  const int coins = Coins();
  Tap("BuyCoins0");
  TapAndWait("RewardCoinsBtn");
  EXPECT_EQ(Coins(), coins + 50);
  EXPECT_FALSE(Shown("DoubleRewardPopup"));
  // Two videos for gems and one for coins.
  EXPECT_EQ(Prefs().GetInt("C_WatchAd"), 3);
}

TEST_F(Advertising, ADoubleThatWasNeverShownPaysNothingAndIsForgotten) {
  Begin();
  Prefs().SetInt("diamondsCount", 0);
  Spawn("BuyGemsPopup");
  TapAndWait("WatchAdsBtn");
  WaitUntilGone("BuyGemsPopup");
  TakeReports();

  // The video already loaded is still there, so the first tap finds it available and fails to
  // display it. No other can be loaded, so the second tap finds none.
  script.adsDisplay = script.adsLoad = false;
  Tap("DoubleBtn");
  EXPECT_THAT(TakeReports(),
              ElementsAre("video_ads_available rewarded default success", "video_ads_started rewarded default failed"));
  // Were the flag left set after a failure, a later video could pay the double that this one
  // promised.
  EXPECT_FALSE(Prefs().Flag("CanDoubleReward"));

  Tap("DoubleBtn");
  EXPECT_THAT(TakeReports(), ElementsAre("video_ads_available rewarded default not_available"));
  EXPECT_FALSE(Prefs().Flag("CanDoubleReward"));
  Tap("Bg/OkBtn");
  WaitUntilGone("NoAdsAwailable", 0.4);
  EXPECT_EQ(Gems(), 2);
}

TEST_F(Advertising, AHouseVideoPaysWithNoSettingsAtAll) {
  desktopServices = true;
  StartWithLives(0);
  Spawn("NoLifePopup");
  Tap("WatchAdBtn");
  // The close button cannot be tapped until the clip has run, hence the longer limit.
  WaitUntil([&] { return CanTap("RewardedAd/Corners/Close"); }, 20);
  Tap("RewardedAd/Corners/Close");
  WaitUntilShown("DoubleRewardPopup");
  WaitUntilGone("NoLifePopup");
  EXPECT_EQ(Lives(), 1);
}

TEST_F(Advertising, TheBannerStaysAwayOnceAdsAreRemoved) {
  Begin();
  Ads().ToggleBannerVisibility(true);
  EXPECT_TRUE(script.bannerShown);
  Prefs().SetFlag("RemoveAds", true);
  // Hiding must still work with ads removed; it is the request to show after it that has to be
  // refused.
  Ads().ToggleBannerVisibility(false);
  Ads().ToggleBannerVisibility(true);
  EXPECT_FALSE(script.bannerShown);
}

TEST_F(Advertising, TheMapAndALevelPutTheBannerAwayThatTheirLoadingOverlaysAskFor) {
  Begin();
  ASSERT_TRUE(SelectAndPrepareLevel(Game(), 6, 3));
  // The order matters: the main menu leaves the banner shown, so the level that follows really has
  // one to put away.
  for (const auto& [screen, banner] :
       {std::pair<std::string_view, bool>{kMapScreen, false}, {kMainMenuScreen, true}, {resSceneNames[6], false}}) {
    OpenThroughLoading(Game(), screen);
    WaitForScreen(screen);
    EXPECT_EQ(script.bannerShown, banner) << screen;
  }
}

TEST_F(Advertising, LevelEventsCarryTheirParametersInOrderAndAreSentAtOnce) {
  Begin();
  for (const bool isStart : {true, false}) {
    Instance<TrackAnalytics>()->TellvoAnalyticsLevelInfo(isStart, 25, "Level", 7, "Normal", "win", 93);
  }
  AnalyticsParameters expected{
      {"level_number", 25}, {"level_name", "Level"}, {"level_count", 7}, {"level_diff", "Normal"}};
  EXPECT_EQ(script.EventsNamed("level_start").at(0).parameters, expected);
  // Both events were given the same arguments. The start leaves out the result and the time, and
  // the finish adds them at the end, in this order.
  expected.insert(expected.end(), {{"result", "win"}, {"time", 93}});
  EXPECT_EQ(script.EventsNamed("level_finish").at(0).parameters, expected);
  EXPECT_EQ(script.buffersSent, 2);
}

} // namespace

} // namespace zestova
