#include "engine/core/files.h"
#include "platform/desktop/store/ledger.h"
#include "support/as_player.h"
#include "support/folder_bytes.h"
#include "support/game_start.h"
#include "support/temp_folder.h"
#include "support/traced_game.h"

#include <fmt/core.h>
#include <fstream>
#include <gmock/gmock.h>
#include <iostream>
#include <set>
#include <sstream>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// A folder of the second visit's, or of a new player's.
std::string Folder(bool asPlayer, const TempFolder& home, bool played = true) {
  const fs::path folder = home / "data";
  fs::create_directories(folder);
  if (played) Visits::Lay(Visits::Played().afterSecond, folder);
  if (asPlayer) as_player::Give(folder);
  return folder;
}

/// A start whose one call fails: it stops with one line that names the file and what the system said, touching
/// nothing, or it goes on with all that was stored and says nothing of damage.
TEST(SyscallFaults, OneFailedOpenOrReadAtAnyPointOfAStartLosesNothingAndSaysWhatFailed) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  // The start, and a commit after it, whose words are looked at.
  const std::string input = "wait 1\nlook\n" + ReadEarned() + "set startMark 1\nwait 1\nlook\n";
  const Earned nothing{{"AC_LevelsWon", "null"}, {"coinsCount", "null"}};
  for (const auto& [asPlayer, played] : {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
    if (asPlayer && !as_player::GameRefusal().empty()) continue;
    const TempFolder plain;
    const fs::path traced = Folder(asPlayer, plain, played);
    const std::vector<Point> points = PointsOf(RunTraced(traced, asPlayer, input, AllCalls()), traced, 0, 1);
    int tried = 0;
    for (const Point& point : points) {
      if (point.call != "openat" && point.call != "read" && point.call != "pread64") continue;
      SCOPED_TRACE(fmt::format("{} #{} of {} in {} folder, {}", point.call, point.nth, point.file,
                               played ? "a played" : "a new player's", asPlayer ? "as the player" : "as root"));
      ++tried;
      const TempFolder home;
      const fs::path folder = Folder(asPlayer, home, played);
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
      EXPECT_EQ(run.errors, "");
      for (const char* untrue : {"SaveRestored", "SaveLost", "gone", "writable"})
        EXPECT_EQ(run.output.find(untrue), std::string::npos) << "said: " << untrue;
      const Found next = StartGame(folder, asPlayer, "get startMark\n");
      EXPECT_EQ(next.earned, played ? Visits::Played().second : nothing) << "lost at the start that failed to read";
      EXPECT_TRUE(next.notices.empty()) << *next.notices.begin();
      ASSERT_EQ(next.then.size(), 1u);
      EXPECT_THAT(next.then[0], HasSubstr("\"value\":1}")) << "the session after the failure saved nothing";
    }
    EXPECT_GT(tried, played ? 3 : 0) << "the start reads its save";
    std::cout << tried << " calls of a start failed in turn\n";
  }
}

/// A start whose one write of the save or its copy fails, as a disk fails for a moment: it is tried again, and the
/// game goes on with all that was stored, saying no more than it would have said.
TEST(SyscallFaults, OneFailedWriteOfTheSaveAtAStartIsTriedAgain) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const std::string input = "wait 1\nlook\n" + ReadEarned() + "set startMark 1\nwait 1\n";
  const struct {
    const char* what;
    bool played, damaged;
    Earned kept;
    std::set<std::string> notices;
  } folders[] = {
      {"a played folder", true, false, Visits::Played().second, {}},
      {"a new player's folder", false, false, {{"AC_LevelsWon", "null"}, {"coinsCount", "null"}}, {}},
      // The save is set aside, linked, and the copy takes its place.
      {"a folder with a damaged save", true, true, Visits::Played().first, {"SaveRestored"}},
  };
  const auto lay = [](const TempFolder& home, bool played, bool damaged) {
    const fs::path folder = Folder(false, home, played);
    if (damaged) std::ofstream(folder / "save.db", std::ios::trunc) << std::string(4096, 'x');
    return folder;
  };
  int tried = 0;
  for (const auto& [what, played, damaged, kept, notices] : folders) {
    const TempFolder plain;
    const fs::path traced = lay(plain, played, damaged);
    for (const Point& point : PointsOf(RunTraced(traced, false, input, AllCalls()), traced, 0, 1)) {
      if (point.call == "openat" || point.call == "read" || point.call == "pread64") continue;
      if (!point.file.starts_with("save.")) continue;
      SCOPED_TRACE(fmt::format("{} #{} of {} in {}", point.call, point.nth, point.file, what));
      ++tried;
      const TempFolder home;
      const fs::path folder = lay(home, played, damaged);
      const Traced run =
          RunTraced(folder, false, input, point.call, fmt::format("{}:error=EIO:when={}", point.call, point.nth));
      EXPECT_EQ(FailedFile(run, folder), point.file);
      EXPECT_EQ(run.exit, 0) << run.errors;
      EXPECT_EQ(run.errors, "");
      const Found next = StartGame(folder, false, "get startMark\n");
      EXPECT_EQ(next.earned, kept);
      EXPECT_EQ(next.notices, notices);
      ASSERT_EQ(next.then.size(), 1u);
      EXPECT_THAT(next.then[0], HasSubstr("\"value\":1}"));
    }
  }
  EXPECT_GT(tried, 3) << "the start writes its copy, a new player's save, and sets a damaged save aside";
  std::cout << tried << " writes of a start failed in turn\n";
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
      for (const char* untrue : {"gone", "writable", std::string_view(error) == "EIO" ? "full" : "writable"})
        EXPECT_EQ(run.output.find(untrue), std::string::npos) << "said: " << untrue;
      if (run.output.find("RunLong/SaveFailing") != std::string::npos) {
        EXPECT_NE(run.output.find(std::string_view(error) == "EIO" ? "error" : "full"), std::string::npos)
            << "the notice of the failed commit does not name its cause";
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

/// The test store's ledger, a file apart from the save, holds a purchase that the game has not yet delivered: one
/// failed read of it at a start loses that purchase for no start after.
TEST(SyscallFaults, OneFailedReadOfTheStoresLedgerLosesNoPurchase) {
  if (const std::string refusal = TracerRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const auto folderWithAPurchase = [](const TempFolder& home) {
    const fs::path folder = Folder(false, home);
    EXPECT_TRUE(Ledger(folder / "purchases.json").Record("com.zestova.kitchen.60gems"));
    return folder;
  };
  const std::string input = "wait 1\n";
  const TempFolder plain;
  const fs::path traced = folderWithAPurchase(plain);
  int tried = 0;
  for (const Point& point : PointsOf(RunTraced(traced, false, input, AllCalls()), traced, 0, 1)) {
    if (point.file != "purchases.json" || (point.call != "openat" && point.call != "read")) continue;
    SCOPED_TRACE(fmt::format("{} #{} of {}", point.call, point.nth, point.file));
    ++tried;
    const TempFolder home;
    const fs::path folder = folderWithAPurchase(home);
    const Traced run =
        RunTraced(folder, false, input, point.call, fmt::format("{}:error=EIO:when={}", point.call, point.nth));
    EXPECT_EQ(FailedFile(run, folder), point.file);
    const Found next = StartGame(folder, false, "get diamondsCount\n");
    ASSERT_EQ(next.then.size(), 1u);
    EXPECT_THAT(next.then[0], HasSubstr("\"value\":60}")) << "the purchase is lost";
  }
  EXPECT_GT(tried, 1) << "the ledger is read at the start";
}

} // namespace
} // namespace zestova
