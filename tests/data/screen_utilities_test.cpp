/*
 * Checks helpers that fit screens to the window, merge pictures and run popups. The fixture opens
 * an empty screen first; a test then builds the objects it needs and lets time pass, so that the
 * added components do their work before the effect is read.
 */
#include "data/fitting/fitters.h"
#include "data/fitting/mesh_combiner.h"
#include "data/popups/popup_utilities.h"
#include "engine/draw/art.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "support/journey.h"

namespace zestova {
namespace {

TEST(DeviceClasses, BothShapeTestsSortTheCommonScreens) {
  using enum DeviceClass;
  // The last two columns are the class by ratio and the class by pixels, and the two may disagree:
  // 2160 by 1080 is iphoneLarge by the first and iphone by the second.
  const std::tuple<int, int, DeviceClass, DeviceClass> screens[] = {
      {2048, 1536, ipad, ipad},          {1920, 1080, iphone, iphone},  {2160, 1080, iphoneLarge, iphone},
      {2280, 1080, iponexLarge, iphone}, {2400, 1080, iphoneX, iphone}, {2340, 1080, iphone, iphoneX}};
  for (const auto& [width, height, byRatio, byPixels] : screens) {
    EXPECT_EQ(CameraController::CheckDeviceType(Vec2(width, height)), byRatio) << width;
    EXPECT_EQ(ScreenScale::CheckDeviceType(width, height), byPixels) << width;
  }
}

class ScreenUtilities : public Journey {
protected:
  void SetUp() override { OpenEmptyScreen(); }
};

TEST_F(ScreenUtilities, TheCameraFollowsTheWindowsShape) {
  Game().World().AddChild("Camera").Add<CameraController>();
  Frame();
  for (const auto& [window, halfHeight] : {std::pair{Vec2(1024, 768), 6.14f}, {Vec2(1600, 720), 5.05f}}) {
    Game().View().SetWindowSize(window);
    EXPECT_FLOAT_EQ(Game().View().camera.halfHeight, halfHeight);
  }
}

TEST_F(ScreenUtilities, TheCombinerPacksThreePicturesIntoFourCellsAndMergesWhatIsStatic) {
  auto& combiner = Game().World().AddChild("Combiner", {1, 0}).Add<CombineMeshesAndTextures>();
  for (int index = 0; index < 5; ++index) {
    Pixels picture(2, 2);
    // A part uses picture index % 3, filled with 100, 101 or 102, so a pixel of the atlas tells
    // which picture it came from. Parts 3 and 4 are static.
    std::ranges::fill(picture.rgba, 100 + index % 3);
    MeshRenderer& part = Game().World().AddChild("Part", Vec2(index, 0)).Add<MeshRenderer>();
    part.texture = Key("made/picture-", index % 3);
    part.mesh.resize(1);
    part.isStatic = index >= 3;
    Game().Art().Adopt(part.texture, picture);
    combiner.objectsToCombine.push_back(part);
  }
  Frame();

  const MeshRenderer& merged = combiner.Self().Require<MeshRenderer>();
  const Pixels& atlas = Game().Art().Get(merged.texture)->texture->pixels;
  ASSERT_EQ(atlas.width, 4);
  // The 2 by 2 pictures fill three corners of the atlas, and the fourth stays 0.
  EXPECT_EQ((std::array<int, 4>{*atlas.At(0, 3), *atlas.At(3, 3), *atlas.At(0, 0), *atlas.At(3, 0)}),
            (std::array{100, 101, 102, 0}));
  EXPECT_EQ(combiner.objectsToCombine[2]->mesh[0].uv[0], Vec2(0, 0.5f));
  // Merged corners are relative to the combiner: part 4 stands at x = 4 and the combiner at 1,
  // which gives 3.
  EXPECT_EQ(merged.mesh.at(1).corners[0], Vec2(3, 0));
  EXPECT_FALSE(combiner.objectsToCombine[4]->IsEnabled());
}

TEST_F(ScreenUtilities, APopupHidesItsObjectsAndSaysWhenItHasOpened) {
  // Starts as true so that the later false proves that opening the popup clears it.
  Shared<AnimationEnding>().isanimationFinished = true;
  Object& counter = Game().Canvas().AddChild("Counter");
  Object& root = Game().Canvas().AddChild("Popup");
  AddPopupFrame(root, {});
  root.Add<AnimationEndingEvent>();
  root.Add<PopupHandler>().ObjectsToDisable.push_back(counter);
  Frame();
  EXPECT_FALSE(counter.IsShown());
  EXPECT_FALSE(Shared<AnimationEnding>().isanimationFinished);

  WaitUntil([&] { return Shared<AnimationEnding>().isanimationFinished; });
  root.Hide();
  EXPECT_TRUE(counter.IsShown());
}

TEST_F(ScreenUtilities, TheInfoPopupShowsThePanelAskedForAndCloses) {
  // The popup takes its panel from this stored number, so it is set before the spawn.
  Prefs().SetInt("InfoPopupID", 2);
  const Object& popup = Game().Spawn("InfoPopup");
  Wait(1);
  EXPECT_FALSE(Shown("InfoPanel1"));
  EXPECT_TRUE(Shown("InfoPanel2"));
  Tap(popup.Require<Popup>().closeButton->Self().name);
  WaitUntilGone("InfoPopup", 0.6);
}

} // namespace
} // namespace zestova
