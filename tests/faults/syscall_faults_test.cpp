#include "engine/core/files.h"
#include "support/as_player.h"
#include "support/folder_bytes.h"
#include "support/game_start.h"
#include "support/temp_folder.h"
#include "support/traced_game.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <iostream>
#include <sstream>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string Folder(bool asPlayer, const TempFolder& home) {
  const fs::path folder = home / "data";
  fs::create_directories(folder);
  Visits::Lay(Visits::Played().afterSecond, folder);
  if (asPlayer) as_player::Give(folder);
  return folder;
}

/// A start whose one call fails: it stops with one line that names the file and what the system said, touching
/// nothing, or it goes on with all that was stored and says nothing of damage.
TEST(SyscallFaults, OneFailedOpenOrReadAtAnyPointOfAStartLosesNothingAndSaysWhatFailed) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const std::string input = "wait 1\nlook\n" + ReadEarned();
  for (const bool asPlayer : {false, true}) {
    if (asPlayer && !as_player::GameRefusal().empty()) continue;
    const TempFolder plain;
    const fs::path traced = Folder(asPlayer, plain);
    const std::vector<Point> points = PointsOf(RunTraced(traced, asPlayer, input, AllCalls()), traced, 0, 1);
    int tried = 0;
    for (const Point& point : points) {
      if (point.call != "openat" && point.call != "read" && point.call != "pread64") continue;
      SCOPED_TRACE(
          fmt::format("{} #{} of {}, {}", point.call, point.nth, point.file, asPlayer ? "as the player" : "as root"));
      ++tried;
      const TempFolder home;
      const fs::path folder = Folder(asPlayer, home);
      const FolderBytes before = BytesOf(folder);
      const Traced run =
          RunTraced(folder, asPlayer, input, point.call, fmt::format("{}:error=EIO:when={}", point.call, point.nth));
      EXPECT_EQ(FailedFile(run, folder), point.file);
      if (run.output.empty()) {
        EXPECT_NE(run.exit, 0);
        EXPECT_EQ(std::ranges::count(run.errors, '\n'), 1) << run.errors;
        EXPECT_THAT(run.errors, HasSubstr(point.file));
        EXPECT_THAT(run.errors, HasSubstr("Input/output error"));
        EXPECT_EQ(Listing(BytesOf(folder)), Listing(before)) << "the stop touched the folder";
        continue;
      }
      EXPECT_EQ(run.exit, 0) << run.errors;
      const Found next = StartGame(folder, asPlayer);
      EXPECT_EQ(next.earned, Visits::Played().second) << "lost at the start that failed to read";
      EXPECT_TRUE(next.notices.empty()) << *next.notices.begin();
      EXPECT_THAT(run.output, Not(HasSubstr("SaveRestored")));
      EXPECT_THAT(run.output, Not(HasSubstr("SaveLost")));
    }
    EXPECT_GT(tried, 3) << "the start reads its save";
    std::cout << tried << " calls of a start failed in turn\n";
  }
}

/// A commit whose one call fails: the next commit carries it, and what the game says in the meantime names the
/// true cause.
TEST(SyscallFaults, OneFailedCallOfACommitIsCarriedByTheNextWithTheTrueCause) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  // The commit of a frame, and the one at a change of screen, where the save does its housekeeping.
  const std::string input = "wait 1\nset faultMark 1\nopen LevelsLayer\nwait 1\nlook\nset faultMarkAfter 1\nwait 1\n";
  const TempFolder plain;
  const fs::path traced = Folder(false, plain);
  const std::vector<Point> points = PointsOf(RunTraced(traced, false, input, AllCalls()), traced, 2, 4);
  int tried = 0;
  for (const Point& point : points) {
    if (point.call == "read" || point.call == "pread64") continue;
    const bool writes = point.call == "write" || point.call == "pwrite64";
    for (const char* error : {"EIO", "ENOSPC"}) {
      if (!writes && std::string_view(error) == "ENOSPC") continue;
      SCOPED_TRACE(fmt::format("{} #{} of {} failing with {}", point.call, point.nth, point.file, error));
      ++tried;
      const TempFolder home;
      const fs::path folder = Folder(false, home);
      const Traced run =
          RunTraced(folder, false, input, point.call, fmt::format("{}:error={}:when={}", point.call, error, point.nth));
      EXPECT_EQ(FailedFile(run, folder), point.file);
      EXPECT_EQ(run.exit, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      // Whatever notice the failure brought: never a folder that is gone or cannot be written.
      EXPECT_THAT(run.output, Not(HasSubstr("gone")));
      EXPECT_THAT(run.output, Not(HasSubstr("writable")));
      if (std::string_view(error) == "EIO") {
        EXPECT_THAT(run.output, Not(HasSubstr("full")));
      }
      const Found next = StartGame(folder, false, "get faultMark\nget faultMarkAfter\n");
      EXPECT_EQ(next.earned, Visits::Played().second);
      EXPECT_TRUE(next.notices.empty()) << *next.notices.begin();
      ASSERT_EQ(next.then.size(), 2u);
      EXPECT_THAT(next.then[0], HasSubstr("\"value\":1}")) << "the failed commit was not carried";
      EXPECT_THAT(next.then[1], HasSubstr("\"value\":1}"));
    }
  }
  EXPECT_GT(tried, 1) << "the commit writes";
  std::cout << tried << " calls of a commit failed in turn\n";
}

} // namespace
} // namespace zestova
