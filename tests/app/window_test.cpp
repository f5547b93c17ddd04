#include "engine/core/files.h"
#include "engine/draw/capture.h"
#include "support/as_player.h"
#include "support/journey.h"
#include "support/process.h"
#include "support/virtual_display.h"
#include "support/watched_home.h"

#include <csignal>
#include <gmock/gmock.h>

namespace zestova {
namespace {

// The notice about a damaged save serves as the thing to click: it is there at once, whatever screen is beneath.
struct RealWindow : Journey {
  const TempFolder data;
  const VirtualDisplay display;
  Pixels expected;
  Vec2 button, panel;
  std::optional<Process> game;

  /// Starts the game and waits until its window shows the notice.
  void Start() {
    for (const auto& folder : {DataFolder(), data.Path()}) ReplaceFile(folder / "save.db", "scribbled over");
    windowSize = {640, 360};
    OpenEmptyScreen();
    Wait(1);
    expected = CaptureScreen(Game());
    button = CentreOf("OkBtn") + Vec2(26, 0), panel = button + Vec2(50, 0);
    // Graphics drivers keep memory until the process ends, which is no leak of ours.
    game.emplace(std::vector<std::string>{display.Variable(), "ASAN_OPTIONS=detect_leaks=0", Process::Built("zestova"),
                                          "--size", "640x360", "--data-dir", data.Path().string()});
    EXPECT_TRUE(Eventually([&] { return display.Shows(expected, button) && display.Shows(expected, panel); }))
        << game->Errors();
  }

  int Quit() {
    game->Send(SIGTERM);
    return game->Finish();
  }
};

TEST_F(RealWindow, DrawsTakesAClickAndQuitsCleanly) {
  Start();
  ASSERT_FALSE(HasFailure());
  EXPECT_TRUE(Eventually([&] {
    Process({display.Variable(), "xdotool", "mousemove", std::to_string(int(button.x)), std::to_string(int(button.y)),
             "click", "1", "sleep", "0.3"})
        .Finish();
    return !display.Shows(expected, panel);
  }));

  EXPECT_EQ(Quit(), EXIT_SUCCESS) << game->Errors();
}

// The graphics driver keeps a cache of what it compiled in its user's home, which it finds through the password file.
TEST_F(RealWindow, LeavesTheHomeOfItsUserAlone) {
  const WatchedHome home;
  if (!home.Refusal().empty()) GTEST_SKIP() << home.Refusal();
  Start();
  EXPECT_EQ(Quit(), EXIT_SUCCESS) << game->Errors();
  EXPECT_THAT(home.Written(), testing::IsEmpty());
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
