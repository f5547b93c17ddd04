/*
 * Rehearses a run under a tracer to list its file calls, then repeats it once for each write or
 * rename found, kills the process at that call and starts the game again on what is left. Each
 * repeat has a fresh folder with the same save laid in it and the same input, because the nth call
 * of the rehearsal must be the nth call again. The two tests differ in the save, the input and the
 * range of points.
 */
#include "support/as_player.h"
#include "support/game_start.h"
#include "support/temp_folder.h"
#include "support/todays_save.h"
#include "support/traced_game.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <iostream>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// The game killed at each of its writes and renames in turn, before the call is made: the next start finds all
/// that was committed, and says nothing of damage.
void KillAtEachWrite(const std::function<void(const fs::path& folder)>& lay, const std::string& input, int from,
                     int to) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const TempFolder plain;
  const fs::path traced = plain / "data";
  fs::create_directories(traced);
  lay(traced);
  int tried = 0;
  // The unbroken run in plain's folder supplies the points; its own outcome is not judged.
  for (const Point& point : PointsOf(RunTraced(traced, false, input, AllCalls()), traced, from, to)) {
    if (point.call != "write" && point.call != "pwrite64" && point.call != "rename" && point.call != "renameat2")
      continue;
    SCOPED_TRACE(fmt::format("killed at {} #{} of {}", point.call, point.nth, point.file));
    ++tried;
    const TempFolder home;
    const fs::path folder = home / "data";
    fs::create_directories(folder);
    lay(folder);
    const Traced run =
        RunTraced(folder, false, input, point.call, fmt::format("{}:signal=KILL:when={}", point.call, point.nth));
    // A run that was cut short answers fewer lines than it was asked: of the two commands in "wait
    // 1\nwait 1\n", one reply at most.
    EXPECT_LT(std::ranges::count(run.output, '\n'), std::ranges::count(input, '\n')) << "not killed";
    const Found next = StartGame(folder, false);
    EXPECT_EQ(next.earned, Visits::Played().second) << next.errors;
    EXPECT_TRUE(next.notices.empty()) << *next.notices.begin();
  }
  // With no matching point the loop would check nothing and still pass.
  EXPECT_GT(tried, 0) << "nothing was written";
  std::cout << tried << " writes and renames, each a kill\n";
}

TEST(KillAtEachWrite, OfAStartThatCarriesOverTodaysSaveWithItsLogLosesNothing) {
  KillAtEachWrite(
      [](const fs::path& folder) { LayTodaysSaveWithLog(folder, Visits::Played().first, Visits::Played().second); },
      "wait 1\nwait 1\n", 0, 2);
}

TEST(KillAtEachWrite, OfACommitLosesNothingCommittedBeforeIt) {
  KillAtEachWrite([](const fs::path& folder) { Visits::Lay(Visits::Played().afterSecond, folder); },
                  "wait 1\nset killMark 1\nopen LevelsLayer\nwait 1\n", 1, 4);
}

} // namespace
} // namespace zestova
