#include "engine/core/files.h"
#include "engine/draw/capture.h"
#include "support/journey.h"
#include "support/process.h"

#include <algorithm>
#include <csignal>

namespace zestova {
namespace {

/// An X server as large as the game's window, whose pixels can be read from a file.
class VirtualDisplay {
public:
  VirtualDisplay() {
    Eventually([this] { return server_.Output().ends_with('\n'); });
  }
  ~VirtualDisplay() {
    server_.Send(SIGTERM);
    server_.Finish();
  }

  std::string Variable() const { return "DISPLAY=:" + std::to_string(std::stoi(server_.Output())); }

  bool Shows(const Pixels& picture, Vec2 at) const {
    // The file ends with the pixels: blue, green, red and a spare byte.
    const std::string screen = ReadFile(folder_ / "Xvfb_screen0").value();
    const std::size_t pixel =
        screen.size() - picture.rgba.size() + (std::size_t(at.y) * picture.width + std::size_t(at.x)) * 4;
    return std::ranges::all_of(std::array{0, 1, 2}, [&](int channel) {
      return std::abs(std::uint8_t(screen[pixel + 2 - channel]) - picture.At(int(at.x), int(at.y))[channel]) < 16;
    });
  }

private:
  TempFolder folder_;
  Process server_{
      {"Xvfb", "-displayfd", "1", "-screen", "0", "640x360x24", "-nolisten", "tcp", "-fbdir", folder_.Path()}};
};

struct RealWindow : Journey {};

// The notice about a damaged save serves as the thing to click: it is there at once, whatever screen is beneath.
TEST_F(RealWindow, DrawsTakesAClickAndQuitsCleanly) {
  const TempFolder data;
  for (const auto& folder : {DataFolder(), data.Path()}) ReplaceFile(folder / "save.db", "scribbled over");
  windowSize = {640, 360};
  OpenEmptyScreen();
  Wait(1);
  const Pixels expected = CaptureScreen(Game());
  const Vec2 button = CentreOf("OkBtn") + Vec2(26, 0), panel = button + Vec2(50, 0);

  const VirtualDisplay display;
  // Graphics drivers keep memory until the process ends, which is no leak of ours.
  Process game({display.Variable(), "ASAN_OPTIONS=detect_leaks=0", Process::Built("zestova"), "--size", "640x360",
                "--data-dir", data.Path()});
  const auto showsNotice = [&] { return display.Shows(expected, button) && display.Shows(expected, panel); };
  ASSERT_TRUE(Eventually(showsNotice)) << game.Errors();

  EXPECT_TRUE(Eventually([&] {
    Process({display.Variable(), "xdotool", "mousemove", std::to_string(int(button.x)), std::to_string(int(button.y)),
             "click", "1", "sleep", "0.3"})
        .Finish();
    return !display.Shows(expected, panel);
  }));

  game.Send(SIGTERM);
  EXPECT_EQ(game.Finish(), EXIT_SUCCESS) << game.Errors();
}

} // namespace
} // namespace zestova
