#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/as_player.h"
#include "support/drive_session.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr int kEarlierCoins = 172, kLastVisitsCoins = 388;

/// A save whose last visit, of 388 coins and then 5 gems, stands in its log alone: the game was killed after it. The
/// visit before, of 172 coins, is in save.db and its copy. The player made all of it.
void KilledAfterAVisit(const fs::path& folder) {
  as_player::Give(folder);
  const std::string said = as_player::Run([&]() -> std::string {
    { SaveFile(folder).Commit({{"coinsCount", SavedValue(kEarlierCoins)}}); }
    SaveFile file(folder);
    file.Commit({{"coinsCount", SavedValue(kLastVisitsCoins)}});
    file.Commit({{"gemsCount", SavedValue(5)}});
    _exit(0);
  });
  ASSERT_EQ(said, "");
  ASSERT_GT(fs::file_size(folder / "save.db-wal"), 0u);
}

std::string_view NameOf(SaveFile::Condition condition) {
  switch (condition) {
  case SaveFile::Condition::Sound: return "sound";
  case SaveFile::Condition::RestoredFromCopy: return "restored from the copy";
  case SaveFile::Condition::StartedAfresh: return "started afresh";
  case SaveFile::Condition::CopyUnreadable: return "started afresh beside a copy that could not be read";
  case SaveFile::Condition::LastVisitLost: return "the last visit lost";
  }
  return "";
}

/// The player's start: what it found, and whether the commit after it lands.
std::string StartAsThePlayer(const fs::path& folder) {
  return as_player::Run([&] {
    SaveFile file(folder);
    const int coins = SaveStore(&file).GetInt("coinsCount");
    const bool lands = bool(file.Commit({{"coinsCount", SavedValue(coins + 1)}}));
    return fmt::format("{} coins, {}, the next commit {}", coins, NameOf(file.FoundCondition()),
                       lands ? "lands" : "fails");
  });
}

/// What a killed game leaves when it dies within the first moment of a save: a journal that SQLite must play back
/// before it reads the save. This one undoes nothing.
void PlantHotJournal(const fs::path& folder) {
  const std::string save = ReadFile(folder / "save.db").value();
  const std::uint32_t pageSize = std::uint32_t(std::uint8_t(save[16])) << 8 | std::uint8_t(save[17]);
  const std::uint32_t fields[] = {0, 0x5eed, std::uint32_t(save.size() / pageSize), 512, pageSize};
  std::string journal = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
  for (const std::uint32_t field : fields)
    for (const int shift : {24, 16, 8, 0}) journal += char(field >> shift);
  journal.resize(512);
  ASSERT_TRUE(ReplaceFile(folder / "save.db-journal", journal));
  as_player::Give(folder);
}

void Chmod(const fs::path& file, mode_t mode) {
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

/// Each file that the player cannot write, or read, in a folder that the player can. What it holds goes on into a
/// file of the game's own, and the commit after lands; what cannot be read is kept aside and told of.
TEST(FilesThePlayerCannotWrite, AreCarriedIntoFilesOfTheGamesOwnAndSetAside) {
  const std::string kept = fmt::format("{} coins, sound, the next commit lands", kLastVisitsCoins);
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> spoil;
    bool anotherUsers;
    std::string says;
    const char* aside;
  } cases[] = {
      {"a read-only index", [](const fs::path& folder) { Chmod(folder / "save.db-shm", 0444); }, false, kept,
       "save.db-shm.unwritable"},
      {"a read-only log", [](const fs::path& folder) { Chmod(folder / "save.db-wal", 0444); }, false, kept,
       "save.db-wal.unwritable"},
      {"a read-only journal",
       [](const fs::path& folder) {
         PlantHotJournal(folder);
         Chmod(folder / "save.db-journal", 0444);
       },
       false, kept, "save.db-journal.unwritable"},
      {"a log of another user's", [](const fs::path& folder) { as_player::GiveAway(folder / "save.db-wal"); }, true,
       kept, "save.db-wal.unwritable"},
      {"a save of another user's", [](const fs::path& folder) { as_player::GiveAway(folder / "save.db"); }, true, kept,
       "save.db.unwritable"},
      {"a journal of another user's",
       [](const fs::path& folder) {
         PlantHotJournal(folder);
         as_player::GiveAway(folder / "save.db-journal");
       },
       true, kept, "save.db-journal.unwritable"},
      {"an index that the player cannot read",
       [](const fs::path& folder) {
         as_player::GiveAway(folder / "save.db-shm");
         Chmod(folder / "save.db-shm", 0600);
       },
       true, kept, "save.db-shm.unwritable"},
  };
  for (const auto& [what, spoil, anotherUsers, says, aside] : cases) {
    SCOPED_TRACE(what);
    if (anotherUsers && !as_player::OtherUserRefusal().empty()) {
      std::cout << "Not " << what << ": " << as_player::OtherUserRefusal() << '\n';
      continue;
    }
    const TempFolder folder;
    KilledAfterAVisit(folder.Path());
    spoil(folder.Path());
    EXPECT_EQ(StartAsThePlayer(folder.Path()), says);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / aside)));
    // What the start carried over is the game's own from now on: the next start finds it as it was left.
    const std::string next = StartAsThePlayer(folder.Path());
    EXPECT_THAT(next, HasSubstr(fmt::format("{} coins", std::stoi(says) + 1)));
    EXPECT_THAT(next, HasSubstr("the next commit lands"));
  }
}

/// What cannot be read is not set aside, since the save would go on without it for good: the start stops with a line
/// that names each file and what helps, and once the player gives them back nothing is lost.
TEST(FilesThePlayerCannotRead, StopTheStartWithWordsThatNameThemAndLoseNothing) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const struct {
    std::vector<const char*> taken;
    const char* names;
  } cases[] = {
      {{"save.db"}, "save.db"},
      {{"save.db-wal"}, "save.db-wal"},
      {{"save.db", "save.db-wal", "save.db-shm"}, "save.db and save.db-wal"},
  };
  for (const auto& [taken, names] : cases) {
    SCOPED_TRACE(names);
    const TempFolder folder;
    KilledAfterAVisit(folder.Path());
    for (const char* file : taken) {
      as_player::GiveAway(folder / file);
      Chmod(folder / file, 0600);
    }
    EXPECT_EQ(StartAsThePlayer(folder.Path()),
              fmt::format("threw: The game cannot save in {} ({} cannot be read: Permission denied). Make {} readable "
                          "and writable or choose another with --data-dir.",
                          folder.Path().string(), names, names));
    as_player::Give(folder.Path());
    EXPECT_EQ(StartAsThePlayer(folder.Path()), fmt::format("{} coins, sound, the next commit lands", kLastVisitsCoins));
  }
}

void Damage(const fs::path& file, std::size_t at) {
  std::string bytes = ReadFile(file).value();
  bytes.at(at) = char(bytes[at] ^ 0x5a);
  ASSERT_TRUE(ReplaceFile(file, bytes));
  as_player::Give(file.parent_path());
}

/// SQLite skips a log whose header fails its sum, and every frame after one that breaks the chain, and says nothing.
/// The start keeps a copy of such a log and tells the player; a torn last frame was never a commit.
TEST(DamagedLog, ThatHoldsACommitIsCopiedAsideAndToldOf) {
  constexpr std::size_t kFirstFramesPage = 32 + 24 + 200;
  const std::string lost = fmt::format("{} coins, the last visit lost, the next commit lands", kEarlierCoins);
  const struct {
    const char* what;
    std::function<void(const fs::path& log)> spoil;
    std::string says;
    bool copied;
  } cases[] = {
      {"a damaged sum in the header", [](const fs::path& log) { Damage(log, 25); }, lost, true},
      {"a damaged checkpoint count in the header", [](const fs::path& log) { Damage(log, 13); }, lost, true},
      {"a damaged page size in the header", [](const fs::path& log) { Damage(log, 10); }, lost, true},
      {"a damaged salt in the header", [](const fs::path& log) { Damage(log, 17); }, lost, true},
      {"a damaged mark in the header", [](const fs::path& log) { Damage(log, 3); }, lost, true},
      {"a damaged page in the first frame", [](const fs::path& log) { Damage(log, kFirstFramesPage); }, lost, true},
      {"a torn last frame", [](const fs::path& log) { fs::resize_file(log, fs::file_size(log) - 100); },
       fmt::format("{} coins, sound, the next commit lands", kLastVisitsCoins), false},
      {"nothing", [](const fs::path&) {}, fmt::format("{} coins, sound, the next commit lands", kLastVisitsCoins),
       false},
  };
  for (const auto& [what, spoil, says, copied] : cases) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    KilledAfterAVisit(folder.Path());
    spoil(folder / "save.db-wal");
    const std::string damaged = ReadFile(folder / "save.db-wal").value();
    EXPECT_EQ(StartAsThePlayer(folder.Path()), says);
    EXPECT_TRUE(ReadFile(folder / "save.db-wal.damaged") == (copied ? std::optional(damaged) : std::nullopt));
    // The notice is owed until the player has seen it, and not for a second time.
    EXPECT_THAT(StartAsThePlayer(folder.Path()), HasSubstr(copied ? "the last visit lost" : "sound"));
    EXPECT_FALSE(fs::exists(folder / "save.db-wal.damaged-2"));
  }
}

/// The real game as the player: a won level in the log alone, and the game killed. A log made read-only, or a save
/// given to another user, keeps the win; a log whose header is damaged is kept aside, and the player is told.
TEST(DamagedLog, AWinInTheLogAloneIsKeptOrToldOf) {
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> spoil;
    bool anotherUsers, won;
  } cases[] = {
      {"its log made read-only", [](const fs::path& folder) { Chmod(folder / "save.db-wal", 0444); }, false, true},
      {"its save given to another user", [](const fs::path& folder) { as_player::GiveAway(folder / "save.db"); }, true,
       true},
      {"its log damaged in its header", [](const fs::path& folder) { Damage(folder / "save.db-wal", 25); }, false,
       false},
  };
  if (const std::string refusal = as_player::GameRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  for (const auto& [what, spoil, anotherUsers, won] : cases) {
    SCOPED_TRACE(what);
    if (anotherUsers && !as_player::OtherUserRefusal().empty()) continue;
    const TempFolder folder;
    as_player::Give(folder.Path());
    {
      DriveSession game(folder.Path(), as_player::Command());
      game.Say("level 0 0");
      EXPECT_THAT(game.Say("autoplay"), HasSubstr("\"won\":true"));
      EXPECT_THAT(game.Say("wait 1\nget AC_LevelsWon"), HasSubstr("\"value\":1}"));
      game.Kill();
    }
    ASSERT_TRUE(fs::exists(folder / "save.db-wal"));
    spoil(folder.Path());

    DriveSession game(folder.Path(), as_player::Command());
    EXPECT_EQ(game.Say("get AC_LevelsWon").ends_with("\"value\":1}"), won);
    EXPECT_EQ(game.Say("wait 1\nlook").find("Your last visit could not be read.") != std::string::npos, !won);
    EXPECT_EQ(game.Quit(), EXIT_SUCCESS) << game.Errors();
    EXPECT_EQ(fs::exists(folder / "save.db-wal.damaged"), !won);
  }
}

} // namespace
} // namespace zestova
