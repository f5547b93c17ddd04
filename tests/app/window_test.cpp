#include "engine/core/files.h"
#include "engine/draw/capture.h"
#include "support/as_player.h"
#include "support/journey.h"
#include "support/process.h"
#include "support/virtual_display.h"

#include <csignal>

namespace zestova {
namespace {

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

/// A player whose other programs use up their limit of processes: the game can make no thread, and the renderer none.
TEST(RealWindowWithoutAThread, OpensTheMenu) {
  if (const std::string refusal = as_player::GameRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const TempFolder data;
  as_player::Give(data.Path());
  const VirtualDisplay display;
  std::vector<std::string> command{display.Variable(), "ASAN_OPTIONS=detect_leaks=0"};
  const std::vector<std::string> limited{"prlimit",  "--nproc=1", "--",        Process::Built("zestova"),
                                         "--size",   "640x360",   "--verbose", "--data-dir",
                                         data.Path()};
  for (const std::vector<std::string>& words : {as_player::Command(), limited})
    command.insert(command.end(), words.begin(), words.end());
  Process game(command);
  EXPECT_TRUE(Eventually([&] { return game.Errors().find("Screen: GameStartLayer") != std::string::npos; }))
      << game.Errors().substr(0, 4000);
  game.Send(SIGTERM);
  EXPECT_EQ(game.Finish(), EXIT_SUCCESS) << game.Errors().substr(0, 4000);
}

} // namespace
} // namespace zestova
