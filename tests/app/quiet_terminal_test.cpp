#include "engine/core/files.h"
#include "support/process.h"
#include "support/virtual_display.h"

#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace zestova {
namespace {

using namespace std::chrono_literals;

/// A machine whose default sound card is missing, whatever this one has: SDL is sent to ALSA, which is given a
/// configuration of ours whose default device is a card that no machine has. (The child has a home of its own, so no
/// .asoundrc of the player's comes in between.)
class NoSoundCard {
public:
  NoSoundCard() { ReplaceFile(folder_ / "asound.conf", "pcm.!default { type hw card \"Absent\" }\n"); }

  std::vector<std::string> Variables() const {
    return {"SDL_AUDIODRIVER=alsa", "ALSA_CONFIG_PATH=" + (folder_ / "asound.conf").string()};
  }

private:
  TempFolder folder_;
};

/// The real game in a real window. Its set-up is what comes before the program on the command: variables, or a command
/// such as env(1) that changes them.
class QuietTerminal : public testing::Test {
protected:
  Process& Start(std::vector<std::string> setup, const std::vector<std::string>& options = {}) {
    setup.insert(setup.begin(), {display_.Variable(), "ASAN_OPTIONS=detect_leaks=0"});
    setup.insert(setup.end(), {Process::Built("zestova"), "--size", "640x360", "--data-dir", data_.Path()});
    setup.insert(setup.end(), options.begin(), options.end());
    game_.emplace(setup);
    return *game_;
  }

  /// SDL_mixer is loaded with the sound device, when the first sound plays.
  bool HasTriedItsSound() const {
    std::stringstream maps;
    maps << std::ifstream("/proc/" + std::to_string(game_->Id()) + "/maps").rdbuf();
    return maps.str().find("libSDL2_mixer") != std::string::npos;
  }

  /// As the window's close button does, SIGTERM asks the game to quit.
  int Quit() {
    game_->Send(SIGTERM);
    return game_->Finish();
  }

private:
  const VirtualDisplay display_;
  const TempFolder data_;
  std::optional<Process> game_;
};

TEST_F(QuietTerminal, StartsAndEndsWithNothingOnTheTerminal) {
  const NoSoundCard noCard;
  const std::pair<std::string, std::vector<std::string>> setups[] = {
      {"this machine's own sound", {"env", "-uSDL_AUDIODRIVER"}},
      {"a default sound card that is not there", noCard.Variables()},
  };
  for (const auto& [machine, setup] : setups) {
    SCOPED_TRACE(machine);
    Process& game = Start(setup);
    ASSERT_TRUE(Eventually([&] { return HasTriedItsSound(); })) << game.Errors();
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(Quit(), EXIT_SUCCESS);
    EXPECT_EQ(game.Output(), "");
    EXPECT_EQ(game.Errors(), "");
  }
}

TEST_F(QuietTerminal, VerboseSaysThatItPlaysSilently) {
  const NoSoundCard noCard;
  Process& game = Start(noCard.Variables(), {"--verbose"});
  EXPECT_TRUE(Eventually([&] { return game.Errors().find(" debug Playing silently: ") != std::string::npos; }))
      << game.Errors();
  EXPECT_EQ(Quit(), EXIT_SUCCESS);
  EXPECT_EQ(game.Output(), "");
}

} // namespace
} // namespace zestova
