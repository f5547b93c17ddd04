/*
 * Follows the loading overlay from the screen being left to the screen that opens, and the boot
 * screen up to the main menu. OpenThroughLoading covers the old screen, then the new one arrives
 * under an overlay of its own with the same picture, which lets taps through as it fades. The
 * tests register small screens, some with a button called Beneath, and tell from taps, texts and
 * signal counts what the player would meet.
 */
#include "data/lists/plist_data_binary.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "engine/draw/image.h"
#include "engine/kit/kit.h"
#include "engine/scene/screens.h"
#include "support/journey.h"

#include <algorithm>

namespace zestova {
namespace {

class Loading : public Journey {
protected:
  void RegisterEmpty(std::string_view screen) {
    Game().Screens().Register(std::string(screen), {[](Run&) {}});
  }
};

TEST_F(Loading, TheBootScreenWaitsOnAFullBarForTheListsAndThenOpensTheMainMenu) {
  if (!Game().Screens().Has(kMainMenuScreen)) RegisterEmpty(kMainMenuScreen);
  bool& isDataSet = Shared<PlistDataBinary>().isDataSet;
  // Waits for the lists to set the flag themselves before it is cleared, since a later load would
  // set it again and open the menu early.
  WaitUntil([&] { return isDataSet; }, 0.5);
  isDataSet = false;
  Wait(3);
  EXPECT_EQ(Screen(), kBootScreen);
  EXPECT_EQ(TextOf("Percent"), "100%");

  isDataSet = true;
  WaitForScreen(kMainMenuScreen, 0.2);
}

TEST_F(Loading, ShieldsTheScreenAndOpensTheNextOneOnlineOfflineAndPaused) {
  RegisterEmpty("Next");
  for (const bool online : {true, false}) {
    script.online = online;
    OpenEmptyScreen();
    AddButton(Game().Canvas(), "Beneath", "Play", {});
    int banners = 0;
    // Connected to the canvas of the screen being left, this counts 1; the next test connects
    // through RunLong and counts 2, one overlay for each side of the change.
    Shared<LoadingHandOff>().overlayShown.Connect(Game().Canvas(), [&] { ++banners; });
    // The offline round also stops game time, so the overlay has to run without it.
    Game().time.scale = online ? 1 : 0;

    OpenThroughLoading(Game(), "Next");
    Frame();
    EXPECT_FALSE(CanTap("Beneath"));
    // A second request while one is under way is ignored: Next still opens, not the map.
    OpenThroughLoading(Game(), kMapScreen);
    Wait(1);
    EXPECT_NE(Screen(), "Next");
    WaitForScreen("Next", 0.6);
    EXPECT_EQ(banners, 1);
  }
}

TEST_F(Loading, TheScreenThatOpensLiftsItsOwnOverlayAndTakesTapsOnceItFades) {
  int presses = 0;
  const auto buildNext = [&presses](Run& run) {
    AddButton(run.Canvas(), "Beneath", "Play", {}).clicked.Connect(run.Canvas(), [&presses] { ++presses; });
  };
  Game().Screens().Register("Next", {.build = buildNext});
  Game().Screens().Register("Uncovered", {.build = buildNext, .coveredOnArrival = false});
  int banners = 0;
  Shared<LoadingHandOff>().overlayShown.Connect(Game().RunLong(), [&] { ++banners; });
  OpenEmptyScreen();

  OpenThroughLoading(Game(), "Next");
  WaitUntil([&] { return Screen() == "Next"; });
  EXPECT_EQ(banners, 2);
  // Its own bar, from nothing.
  EXPECT_EQ(TextOf("Percent"), "0%");
  TapOver("Beneath");
  EXPECT_EQ(presses, 0);

  WaitUntil([&] { return CanTap("Beneath"); }, 1.5);
  EXPECT_EQ(TextOf("Percent"), "100%");
  EXPECT_TRUE(Shown("Canvas/Loading"));
  TapOver("Beneath");
  EXPECT_EQ(presses, 1);
  WaitUntilGone("Canvas/Loading", 0.3);
  EXPECT_EQ(Screen(), "Next");

  // Opened directly, or marked so, a screen has nothing over it.
  for (const std::string_view screen : {"Uncovered", "Next"}) {
    if (screen == "Next") {
      Open(screen);
    } else {
      OpenThroughLoading(Game(), screen);
      WaitUntil([&] { return Screen() == screen; });
    }
    EXPECT_FALSE(Shown("Canvas/Loading")) << screen;
    TapOver("Beneath");
  }
  // One press came from the covered screen and one from each of the two uncovered visits.
  EXPECT_EQ(presses, 3);
}

TEST_F(Loading, TheScreenThatOpensGoesOnWithThePictureOfTheOverlayThatLeft) {
  // Finds the overlay's picture by its sprite name, which starts with loading/; an empty result
  // means there is none.
  const auto picture = [this] {
    for (const Object* child : LoadingOverlay(Game()).Self().Children()) {
      const Image* image = child->Get<Image>();
      if (image && image->SpriteName().starts_with("loading/")) return image->SpriteName();
    }
    return std::string();
  };
  Game().Screens().Register("Next", {.build = [](Run&) {}});
  Game().Screens().Register("Other", {.build = [](Run&) {}});
  OpenEmptyScreen();
  // Each of the three pictures is drawn at random, so a few changes show a cut from one to another.
  for (const std::string_view screen : {"Next", "Other", "Next", "Other", "Next"}) {
    OpenThroughLoading(Game(), screen);
    Wait(0.1);
    // Read while the old screen is still up, because the overlay looked up later belongs to the
    // new one.
    const std::string leaving = picture();
    WaitUntil([&] { return Screen() == screen; });
    EXPECT_EQ(picture(), leaving) << screen;
    WaitUntilGone("Canvas/Loading", 1.5);
  }
}

TEST_F(Loading, LeavingAsTheOverlayLiftsCoversTheScreenAgainAtOnce) {
  Game().Screens().Register("Next", {.build = [](Run& run) { AddButton(run.Canvas(), "Beneath", "Play", {}); }});
  RegisterEmpty("Other");
  OpenEmptyScreen();
  OpenThroughLoading(Game(), "Next");
  WaitUntil([&] { return Screen() == "Next" && CanTap("Beneath"); });
  // Lets the fade begin, so that the check below shows the alpha jumping back to 1 rather than
  // having stayed there.
  Wait(0.1);

  OpenThroughLoading(Game(), "Other");
  Frame();
  EXPECT_EQ(Require("Canvas/Loading").alpha, 1);
  EXPECT_FALSE(CanTap("Beneath"));
  WaitForScreen("Other");
}

TEST_F(Loading, TheTipAndTheBarLeaveTheTableAndItsPlatesInViewInEveryWindowShape) {
  // The front edge of the table, in each picture: 300 of its 720 below the middle.
  constexpr float kTableFront = (720.f - 300) / 1440;
  for (const Vec2 size : {Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)}) {
    windowSize = size;
    Restart();
    OpenEmptyScreen();
    LoadingOverlay(Game()).Self().Show();
    Wait(0.3);
    const Object& overlay = LoadingOverlay(Game()).Self();
    const auto isPicture = [](const Object* child) {
      const Image* image = child->Get<Image>();
      return image && image->SpriteName().starts_with("loading/");
    };
    const std::vector<Object*> parts = overlay.Children();
    const Rect picture = (*std::ranges::find_if(parts, isPicture))->CanvasBounds();
    // The factor is 420 / 1440, about 0.29, measured from the bottom: a picture spanning 0 to 720
    // puts the table's edge at 210, and the parts must end at or below it.
    const float table = picture.min.y + kTableFront * picture.Size().y;
    for (const char* part : {"card-cream", "LoadingBar"}) {
      EXPECT_LE(overlay.Require(part).CanvasBounds().max.y, table) << size.x << "x" << size.y << " " << part;
    }
  }
}

TEST_F(Loading, AnOverlayThatMayNotLoadFillsAndHides) {
  OpenEmptyScreen();
  const std::string screen = Screen();
  // The second showing checks that an overlay that has hidden once can fill and hide again.
  for (int showing = 0; showing < 2; ++showing) {
    LoadingOverlay(Game()).Self().Show();
    WaitUntilShown("100%", 2);
    WaitUntilGone("Loading", 1);
  }
  EXPECT_EQ(Screen(), screen);
}

} // namespace
} // namespace zestova
