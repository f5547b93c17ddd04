/*
 * Checks drawing by running single frames and reading back the captured pixels or the measured
 * sizes. The tests cover the order of what hides what, the fit of the view to window shapes, text
 * layout and the decoding of pictures. Those on the fixture also fail in its TearDown if the
 * number of faults is not the expected one.
 */
#include "engine/bare_run.h"
#include "engine/core/files.h"
#include "engine/draw/capture.h"
#include "engine/draw/page_reader.h"
#include "engine/kit/kit.h"

namespace zestova {
namespace {

using Drawing = BareRun;

TEST_F(Drawing, LayerThenDepthThenTreeOrderDecideWhatIsSeen) {
  Image& red = AddShade(run.Canvas(), Color::Hex(0xff0000));
  Image& blue = AddShade(run.Canvas(), Color::Hex(0x0000ff));
  // Both shades cover the sampled pixel, so its red channel is 255 only while the red one is in
  // front.
  const auto redIsSeen = [this] {
    Step();
    return CaptureScreen(run).At(50, 50)[0] == 255;
  };
  run.View().SetWindowSize({160, 90});
  EXPECT_FALSE(redIsSeen());
  // At equal layer and depth the later child, blue, hides red. A smaller z brings red forward, and
  // the higher layer then puts blue in front despite its depth.
  red.Self().position.z = -1;
  EXPECT_TRUE(redIsSeen());
  blue.Self().layer = layer::kPopup;
  EXPECT_FALSE(redIsSeen());
}

TEST_F(Drawing, EveryWindowShapeShowsTheWholeKitchenAndCanvas) {
  for (const Vec2 window : {Vec2(1024, 768), Vec2(1920, 1080), Vec2(2400, 1080), Vec2(3000, 800), Vec2(600, 900)}) {
    View view(window);
    // One pixel of margin on each side allows for rounding of corners that fall exactly on the
    // edge.
    const Rect screen{view.Screen().min - 1.f, view.Screen().max + 1.f};
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1920, 1080)}) {
      EXPECT_TRUE(screen.Contains(view.ToWindow(Space::World)(FrameToWorld(corner)))) << window.x;
    }
    EXPECT_GE(view.CanvasSize().x, kCanvasSize.x - 0.01f);
    EXPECT_GE(view.CanvasSize().y, kCanvasSize.y - 0.01f);
  }
}

TEST_F(Drawing, TextWrapsAndShrinksIntoItsBoxAndMarkupTakesNoRoom) {
  const Vec2 box{200, 90};
  Text& text = AddLabel(run.Canvas(), "Serve every customer before the time runs out, Délicieuse", {}, 40, box);
  EXPECT_LE(text.Extent().x, box.x);
  EXPECT_THAT(text.Extent().y, testing::AllOf(testing::Gt(50), testing::Lt(box.y + 5)));
  EXPECT_EQ(AddLabel(run.Canvas(), "<color=#ff0000>Hot</color>", {}, 30).Extent(),
            AddLabel(run.Canvas(), "Hot", {}, 30).Extent());
}

TEST_F(Drawing, LettersStayRightInTheFrameInWhichTheirPageMakesRoom) {
  run.View().SetWindowSize({1280, 720});
  AddLabel(run.Canvas(), "Soup", {0, 300}, 30);
  Text& crowd = AddLabel(run.Canvas(), "", {0, 5000}, 150);
  const auto picture = [this] {
    Step();
    return CaptureScreen(run).rgba;
  };
  // Taken while the crowd is still empty. Each later capture must match it byte for byte, in the
  // very frame in which the new letters are added.
  const auto expected = picture();
  // Out of sight, large letters first make the page grow and then fill it.
  for (const char* letters : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", "0ÀÁÂÃÄÅÈÉÊËÒÓÔÕÖÙÚÛÜ"}) {
    crowd.Set(letters);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole pictures.
    EXPECT_TRUE(picture() == expected) << letters;
  }
}

TEST_F(Drawing, AMissingSpriteIsAFault) {
  AddImage(run.Canvas(), "ui/no-such-thing");
  Step();
  // TearDown compares this with the recorded faults, so a missing sprite that goes unreported
  // fails the test too.
  expectedFaults = 1;
}

TEST(Pictures, APageReadInStripsIsTheSameAsOneReadWhole) {
  const std::string file = ReadAsset("art/hud.0.qoi");
  PageReader reader(file);
  // The loop below fills this one row at a time, width times four bytes, at the row the reader has
  // reached.
  Pixels page(reader.Width(), reader.Height());
  while (reader.RowsRead() < page.height) reader.ReadRows({page.At(0, reader.RowsRead()), std::size_t(page.width) * 4});
  EXPECT_TRUE(page.rgba == DecodePage(file).rgba);
  EXPECT_THROW(DecodePage(file.substr(0, file.size() / 2)), std::runtime_error);
}

TEST(Pictures, OnlyWholeOnesOfABoundedSizeAreDecoded) {
  for (const std::string& bytes : {EncodePng(Pixels(64, 32)), EncodeJpeg(Pixels(64, 32))}) {
    // The width of 64 is just within the limit of 64 and just beyond that of 63.
    EXPECT_EQ(DecodePicture(bytes, 64).value().height, 32);
    EXPECT_FALSE(DecodePicture(bytes, 63));
    EXPECT_FALSE(DecodePicture(bytes.substr(0, 30), 64));
  }
}

} // namespace
} // namespace zestova
