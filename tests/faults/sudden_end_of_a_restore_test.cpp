#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/journey.h"
#include "support/process.h"
#include "support/rounds.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {
namespace {

constexpr int kCopysCoins = 172, kSavesCoins = 388;

/// Starts that restore the last good copy of a damaged save, ended by SIGKILL at random moments.
struct SuddenEndOfARestore : Journey {
  const TempFolder notes;

  /// A save of 388 coins, damaged, beside a copy of 172.
  void DamagedSave() {
    Prefs().DeleteAll();
    Prefs().SetInt("coinsCount", kCopysCoins);
    Launch();
    Game().Prefs().SetInt("coinsCount", kSavesCoins);
    Quit();
    ReplaceFile(DataFolder() / "save.db", "scribbled over");
    std::filesystem::remove(notes / "seen");
  }

  /// Sometimes the player sees the notice before the end.
  [[noreturn]] void StartUntilKilled(Random dice, int latest) {
    KillIn(dice.Range(0, latest));
    try {
      OpenEmptyScreen();
      if (dice.Range(0, 2) == 0) {
        ReplaceFile(notes / "seen", "");
        Tap("SaveRestored/Body/OkBtn");
        Frame();
      }
      for (;;) pause();
    } catch (const std::exception& error) {
      std::cerr << error.what() << '\n';
    }
    _exit(EXIT_FAILURE);
  }
};

TEST_F(SuddenEndOfARestore, EachStartAfterItShowsTheNoticeUntilItWasSeen) {
  // How long a start takes, as far as its first frame, on this machine.
  DamagedSave();
  const auto before = std::chrono::steady_clock::now();
  OpenEmptyScreen();
  const int startMicroseconds =
      int(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before).count());
  Kill();

  int restoredBeforeTheEnd = 0;
  for (int round = 0; round < Rounds(40) && !HasFailure(); ++round) {
    SCOPED_TRACE(round);
    DamagedSave();
    Kill();
    const pid_t child = fork();
    if (child == 0) StartUntilKilled(Random(round), 2 * startMicroseconds);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    restoredBeforeTheEnd += ReadFile(DataFolder() / "save.db") != "scribbled over";

    OpenEmptyScreen();
    EXPECT_EQ(Prefs().GetInt("coinsCount"), kCopysCoins);
    const bool seen = std::filesystem::exists(notes / "seen");
    EXPECT_TRUE(Shown("SaveRestored") || seen) << "the older save came back without a word";
    Kill();
  }
  EXPECT_GT(restoredBeforeTheEnd, 0) << "no end came after the restore";
}

} // namespace
} // namespace zestova
