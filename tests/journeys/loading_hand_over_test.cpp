/*
 * Takes one game through the ways of changing screens and samples, as it runs, which screen is up
 * and what percentage the loading overlay shows. Each way prepares its own starting point and then
 * leaves; Record samples until the next screen is up without an overlay, and Bar splits the
 * samples into those before and those after the change. The ways share one game and its
 * preferences, so their order counts: the story's continue begins on the screen that Play into the
 * story has reached.
 */
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "engine/draw/text.h"
#include "menus/map/res_scene_controler.h"
#include "support/campaign_journey.h"

#include <algorithm>
#include <functional>

namespace zestova {
namespace {

/// One frame: the screen, and the percentage of the overlay on show, -1 while none is.
struct Seen {
  std::string screen;
  int percent;
};

/// Every way from one screen to the next that goes through the loading overlay, from the tap that leaves to the next
/// screen free of its own overlay.
class LoadingHandOverJourney : public CampaignJourney {
protected:
  /// The percentage of the overlay on show.
  int Percent() {
    // Looks only at the direct children of the canvas. An overlay that exists but is hidden counts
    // as none.
    for (const Object* child : Game().Canvas().Children()) {
      if (child->Get<LoadingScript>() && child->IsShown())
        return std::stoi(child->Require("LoadingBar/Percent").Require<Text>().Get());
    }
    return -1;
  }

  std::vector<Seen> Record(std::string_view next) {
    // The first sample is taken before any waiting, so that the percentage right after leaving is
    // not missed.
    std::vector<Seen> frames{{Screen(), Percent()}};
    // The condition records as a side effect: each time that it is checked, one more sample is
    // added. The last sample is therefore the next screen with -1.
    WaitUntil(
        [&] {
          frames.push_back({Screen(), Percent()});
          return frames.back().screen == next && frames.back().percent < 0;
        },
        20);
    return frames;
  }
};

struct Way {
  std::string_view name;
  std::function<void()> leave;
  std::string_view next;
  /// The screen opens under an overlay of its own.
  bool covered = true;
};

// Samples without an overlay are dropped, so an empty result means that none was seen on that side
// of the change. With the map as next, the samples menu 0, menu 100, map 0, map -1 give {0, 100}
// for the side before and {0} for the side after.
std::vector<int> Bar(const std::vector<Seen>& frames, bool onNext, std::string_view next) {
  std::vector<int> bar;
  for (const auto& frame : frames) {
    if ((frame.screen == next) == onNext && frame.percent >= 0) bar.push_back(frame.percent);
  }
  return bar;
}

TEST_F(LoadingHandOverJourney, EachOverlayFillsFromNothingAndTheOneThatLeavesSwitchesOnAFullBar) {
  HaveWon(27);
  const std::vector<Way> ways{
      {"the start", [] {}, kMainMenuScreen},
      {"Play into the story",
       [this] {
         Open(kMainMenuScreen);
         Prefs().SetString("IsStoryEnabled", "YES");
         Prefs().SetFlag("DirectedGamePlay", false);
         Prefs().SetFlag("isStoryFinished", false);
         Tap("PlayBtn");
       },
       kStoryScreen},
      {"the story's continue",
       [this] {
         WaitForOverlayToLift();
         for (int page = 0; page < 4; ++page) {
           Tap("NextBtn");
           // No wait follows the fourth tap, which is the one that leaves: the time would pass
           // before Record takes its first sample.
           if (page < 3) Wait(0.4);
         }
       },
       resSceneNames[6]},
      {"Play into the first level",
       [this] {
         Open(kMainMenuScreen);
         Prefs().SetString("IsStoryEnabled", "NO");
         Tap("PlayBtn");
       },
       resSceneNames[6]},
      {"Play into the map",
       [this] {
         Open(kMainMenuScreen);
         // The same button leads to the map once this flag is set, so the flag has to be in place
         // before the tap.
         Prefs().SetFlag("DirectedGamePlay", true);
         Tap("PlayBtn");
       },
       kMapScreen},
      {"the map's way back",
       [this] {
         OpenMap();
         Tap("HomeBtn");
       },
       kMainMenuScreen},
      {"the level-start popup",
       [this] {
         OpenMap();
         PickLevel(1, 3);
         Tap("StartBtn");
       },
       resSceneNames[1]},
      {"the side game's panel",
       [this] {
         OpenMap();
         Tap("MiniGameBtn");
         Tap("PlayMiniGame");
       },
       kSideGameLoaderScreen, false},
      {"the side game's level on the map",
       [this] {
         OpenMap();
         Instance<ResSceneControler>()->RunMiniGameLevel(3);
       },
       kSideGameLoaderScreen, false},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    way.leave();
    const std::vector<Seen> frames = Record(way.next);
    const std::vector<int> leaving = Bar(frames, false, way.next), arriving = Bar(frames, true, way.next);
    ASSERT_FALSE(leaving.empty());
    // The first sample may come slightly after the overlay opened, so up to 2 passes here, while
    // the arriving overlay has to be caught at exactly 0.
    EXPECT_LE(leaving.front(), 2) << testing::PrintToString(leaving);
    EXPECT_TRUE(std::ranges::is_sorted(leaving)) << testing::PrintToString(leaving);
    // The last frame drawn before the change.
    EXPECT_EQ(leaving.back(), 100);
    if (way.covered) {
      ASSERT_FALSE(arriving.empty());
      EXPECT_EQ(arriving.front(), 0) << testing::PrintToString(arriving);
      EXPECT_TRUE(std::ranges::is_sorted(arriving)) << testing::PrintToString(arriving);
      EXPECT_EQ(arriving.back(), 100);
    } else {
      EXPECT_TRUE(arriving.empty()) << testing::PrintToString(arriving);
    }
  }
}

} // namespace
} // namespace zestova
