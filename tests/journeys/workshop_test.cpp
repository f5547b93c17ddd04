/*
 * Drives the Workshop screen, whose controls start pieces of the game such as loaders, sounds,
 * fitters, effects and reminders. Each test opens the screen with Enter, taps controls by name and
 * reads the result from the scene, the mixer, the preferences or the recorded script. Many checks
 * depend on elapsed game time, so the waits before them belong to what is tested.
 */
#include "data/fitting/mesh_combiner.h"
#include "data/screen_names.h"
#include "engine/audio/mixer.h"
#include "engine/draw/image.h"
#include "engine/draw/particles.h"
#include "engine/draw/stage.h"
#include "engine/input/input.h"
#include "engine/kit/popup.h"
#include "support/journey.h"

#include <algorithm>

namespace zestova {
namespace {

using namespace std::chrono_literals;

class Workshop : public Journey {
protected:
  void Enter() { Open("Workshop"); }
  std::string SpriteOf(std::string_view target) { return Require(target).Require<Image>().SpriteName(); }
  void Hold(Keyboard key, double seconds) {
    Game().Input().QueueKey(key, true);
    Wait(seconds);
    // The release is only queued here, so one more frame runs before the test goes on.
    Game().Input().QueueKey(key, false);
    Frame();
  }
};

TEST_F(Workshop, TheFrameLoaderFlipsItsPicturesAndOpensItsScreenAfterTwoSeconds) {
  Enter();
  Tap("Load main menu");
  Wait(0.25);
  EXPECT_EQ(SpriteOf("FrameLoader/Anim"), "Restaurant-6/glass-1");
  Wait(1.6);
  EXPECT_EQ(SpriteOf("FrameLoader/Anim"), "Restaurant-6/glass-4");
  // About 1.85 seconds have passed, so the limit of 0.4 lets the screen open until about 2.25.
  WaitForScreen(kMainMenuScreen, 0.4);
}

TEST_F(Workshop, TheClipPlayerIgnoresTheSoundLevelAndLetsAClipFinish) {
  Prefs().SetInt("SoundLevel", 0);
  Enter();
  Tap("Bell");
  Tap("ClipPlayer/Coins");
  // Coins was tapped while the bell still rang, so one sound means that the second tap was
  // dropped.
  ASSERT_EQ(Game().Mixer().Sounding().size(), 1);
  EXPECT_EQ(Game().Mixer().Sounding()[0].clip, "effects/closing-bell");
  EXPECT_EQ(Game().Mixer().Sounding()[0].volume, 1);
  WaitUntil([&] { return Game().Mixer().Sounding().empty(); });
  Tap("ClipPlayer/Coins");
  EXPECT_EQ(Game().Mixer().Sounding().at(0).clip, "effects/coin-collect");
}

TEST_F(Workshop, TheFittersFitSortPickMoveAndCombine) {
  windowSize = {1024, 768};
  Enter();
  // A 1024 by 768 window has the ratio 4 / 3, which gives a scale of about 0.56.
  EXPECT_NEAR(Require("PowerFitter").scale.x, 4. / 3 * 560'000 / 1334 / 1000, 0.005);
  EXPECT_EQ(Require("ScreenScale").scale, Vec2(1, 0.9f));

  Stage stage;
  stage.Arrange(Game());
  const auto depthOf = [&](std::string_view target) {
    // The index in drawing order, so a larger number is nearer to the front.
    return std::ranges::find(stage.BackToFront(), &Require(target), &Placed::object) - stage.BackToFront().begin();
  };
  EXPECT_GT(depthOf("Sorting/Front"), depthOf("Sorting/Behind"));

  Tap("Next restaurant");
  EXPECT_EQ(SpriteOf("RestaurantPicture/Picture"), "map/building-1");
  Tap("Nudge");
  Wait(0.05);
  EXPECT_GT(Length(Require("Marks/Holder").flourish.punchOffset), 1);
  Tap("Marks/Move");
  EXPECT_EQ(Require("Marks/Holder").GlobalPosition(), Require("HolderMark").GlobalPosition());
  EXPECT_EQ(Require("12").GlobalPosition(), Require("TextMark").GlobalPosition());

  const auto& merged = Require("Merged").Require<MeshRenderer>();
  EXPECT_EQ(merged.mesh.size(), 4);
  EXPECT_EQ(Require("Napkin0").Require<MeshRenderer>().texture, merged.texture);
}

TEST_F(Workshop, KeysFadeAndWalkUntilTheBlockerSwitchesThingsOff) {
  Enter();
  EXPECT_EQ(Require("The Light").GlobalPosition(), Vec2(3.6f, 1));
  Hold(Keyboard::A, 0.25);
  EXPECT_NEAR(Require("Fading").alpha, 0.5, 0.06);
  EXPECT_EQ(Require("Fading").Require<Image>().color, Color::Hex(0));

  const float start = Require("Walker").position.x;
  Hold(Keyboard::Right, 0.5);
  // Half a second covers 100 units; after the blocker the same hold must leave the walker where it
  // is.
  EXPECT_NEAR(Require("Walker").position.x, start + 100, 1);
  Tap("Block clips and walk");
  Hold(Keyboard::Right, 0.5);
  EXPECT_NEAR(Require("Walker").position.x, start + 100, 1);
  EXPECT_FALSE(CanTap("ClipPlayer/Bell"));
}

TEST_F(Workshop, EffectsPlayAndClearThemselvesAway) {
  Enter();
  Tap("Effects/Coin");
  Tap("Effects/Text");
  const Vec2 pile = Require("FlyingCoin").GlobalPosition();
  Wait(1.2);
  const Vec2 flown = Require("FlyingCoin").GlobalPosition() - pile;
  EXPECT_TRUE(flown.x < -1 && flown.y > 1);
  EXPECT_EQ(Require("FloatingText").scale, Vec2(2));
  WaitUntilGone("FlyingCoin", 0.2);
  Wait(0.9);
  EXPECT_TRUE(Shown("+12"));
  WaitUntilGone("FloatingText", 0.3);

  const auto& confetti = Require("Emitter").Require<Particles>();
  // The order matters: Stop ends the run that Start began, so it still plays at once and has run
  // out two seconds later.
  for (const auto& [button, atOnce, later] :
       {std::tuple{"Burst", true, false}, {"Start", true, true}, {"Stop", true, false}}) {
    Tap(button);
    EXPECT_EQ(confetti.IsPlaying(), atOnce) << button;
    Wait(2);
    EXPECT_EQ(confetti.IsPlaying(), later) << button;
  }
}

TEST_F(Workshop, ThePromptControllerAsksForARatingAndThenOffersNoAds) {
  Enter();
  Prefs().SetString("CanRate", "NO");
  Tap("Loss");
  EXPECT_TRUE(Game().FindAll<Popup>().empty());

  // Without an info list the periods are 5 and 10, and both counts start at 5.
  Prefs().SetString("CanRate", "YES");
  Prefs().SetString("packageURL", "https://example.com/zestova");
  Tap("Loss");
  WaitUntilShown("Orv_RatePopUp");
  EXPECT_FALSE(Shown("Orv_AdsPopUp"));
  Tap("Later");
  WaitUntilGone("Orv_RatePopUp");
  for (int end = 7; end < 10; ++end) Tap("Loss");
  // The count goes from 5 to 6 with the loss that showed the rating and to 9 with these three, so
  // the loss under NO was not counted.
  EXPECT_EQ(Prefs().GetInt("AdsCounterComp"), 9);
  Tap("Loss");
  WaitUntilShown("Orv_AdsPopUp");
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Prefs().GetInt("AdsCounterComp", -1), 0);
}

TEST_F(Workshop, TheStorePageOpensAndTheSocialPanelDoesNothing) {
  Enter();
  Tap("Connect");
  EXPECT_FALSE(Shown("ShareBtn"));
  Prefs().SetString("packageURL", "https://example.com/zestova");
  Tap("App store");
  EXPECT_EQ(script.openedUrls, std::vector<std::string>{"https://example.com/zestova"});
}

TEST_F(Workshop, TheStorePageStaysShutUnderTheTestingSwitch) {
  config.storeHostUrl = "https://store.example";
  testingSwitch = true;
  Enter();
  Tap("App store");
  EXPECT_TRUE(script.openedUrls.empty());
}

TEST_F(Workshop, TheRemindersDependOnWhenTheNextRewardIsDue) {
  Enter();
  Tap("Daily");
  EXPECT_EQ(script.notifications.at(0).delay, 15h);

  // How far off the reward is, whether one waits already, and the expected delay, where an empty
  // value means no reminder. A date 48 hours past gives 0 seconds, not a negative delay.
  const std::tuple<std::chrono::seconds, bool, std::optional<std::chrono::seconds>> cases[] = {
      {0h, true, 20min}, {0h, false, {}}, {24h, true, {}}, {24h, false, 24h}, {-48h, false, 0s}};
  for (const auto& [dueIn, rewardWaits, delay] : cases) {
    SCOPED_TRACE(dueIn.count());
    script.notifications.clear();
    Prefs().SetString("DateForNextReward", ToIso(Now() + dueIn));
    Prefs().SetFlag("CanReciveDailyReward", rewardWaits);
    Tap("Reminders/Reward");
    ASSERT_EQ(script.notifications.size(), delay.has_value());
    // Nothing was scheduled, so there is no first entry to read.
    if (!delay) continue;
    EXPECT_NEAR(script.notifications[0].delay.count(), delay->count(), 1);
    EXPECT_TRUE(script.notifications[0].message.starts_with(rewardWaits ? "Some ingredients" : "Get back"));
  }
}

} // namespace
} // namespace zestova
