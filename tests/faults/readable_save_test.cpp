#include "engine/core/files.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_file.h"
#include "support/as_player.h"
#include "support/drive_session.h"
#include "support/failing_disk.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <sys/mount.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using Condition = SaveFile::Condition;
using testing::HasSubstr;

/// A start of the game that finds the save, stores its coins, and keeps it for the next start.
struct Start {
  explicit Start(const fs::path& folder, std::size_t largestCopy = SaveFile::kLargestSave)
      : file(folder, largestCopy), prefs(&file) {}

  /// Whether the coins were stored where the next start finds them.
  bool Earn(int coins) {
    prefs.SetInt("coinsCount", coins);
    return prefs.Keep();
  }

  SaveFile file;
  SaveStore prefs;
};

/// The coins that a start finds, and how it found the save.
std::pair<int, Condition> Found(const fs::path& folder, std::size_t largestCopy = SaveFile::kLargestSave) {
  const Start start(folder, largestCopy);
  return {start.prefs.GetInt("coinsCount"), start.file.FoundCondition()};
}

void Poke(const fs::path& file, std::size_t at, unsigned char byte) {
  std::string bytes = ReadFile(file).value();
  bytes.at(at) = char(byte);
  ASSERT_TRUE(ReplaceFile(file, bytes));
}

void Scribble(const fs::path& file) {
  ASSERT_TRUE(ReplaceFile(file, std::string(4096, 'x')));
}

/// Two starts: the copy of the second holds 300 coins, and the save 350.
void PlayTwice(const fs::path& folder, std::size_t largestCopy = SaveFile::kLargestSave) {
  EXPECT_TRUE(Start(folder, largestCopy).Earn(300));
  EXPECT_TRUE(Start(folder, largestCopy).Earn(350));
}

/// Bytes of the header that SQLite never writes so: it would open such a file read-only, or not at all, though every
/// row in it is sound. The game reads a save from a copy in memory, with those bytes mended.
constexpr struct {
  const char* what;
  std::size_t at;
  unsigned char byte;
} kOddHeaders[] = {
    {"a write version of 3", 18, 3},           {"a write version of 255", 18, 255}, {"a read version of 3", 19, 3},
    {"a largest share of a page of 0", 21, 0}, {"a mark spelt otherwise", 0, 's'},
};

TEST(ReadableSave, ASaveOrCopyWithAnOddHeaderIsReadAndWrittenAgainWhole) {
  for (const auto& [what, at, byte] : kOddHeaders) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    PlayTwice(folder.Path());
    Poke(folder / "save.db", at, byte);
    const std::string odd = ReadFile(folder / "save.db").value();
    {
      Start start(folder.Path());
      EXPECT_EQ(start.file.FoundCondition(), Condition::Sound) << "nothing was lost";
      EXPECT_EQ(start.prefs.GetInt("coinsCount"), 350);
      EXPECT_TRUE(start.Earn(400)) << "every commit failed";
    }
    EXPECT_NE(ReadFile(folder / "save.db"), odd) << "written again whole";
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db")) << "nothing damaged, nothing owed";
    EXPECT_EQ(Found(folder.Path()), std::pair(400, Condition::Sound));

    // The copy that this start made is one that the next can restore and write.
    Scribble(folder / "save.db");
    {
      Start start(folder.Path());
      EXPECT_EQ(start.file.FoundCondition(), Condition::RestoredFromCopy);
      EXPECT_EQ(start.prefs.GetInt("coinsCount"), 400);
      EXPECT_TRUE(start.Earn(450));
    }

    // A copy with the odd byte, made before, beside a damaged save: the copy of the start before holds 400.
    Poke(folder / "save.last-good.db", at, byte);
    Scribble(folder / "save.db");
    std::string refusal;
    try {
      Start start(folder.Path());
      EXPECT_EQ(start.file.FoundCondition(), Condition::RestoredFromCopy);
      EXPECT_EQ(start.prefs.GetInt("coinsCount"), 400);
      EXPECT_TRUE(start.Earn(500));
    } catch (const std::runtime_error& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, "") << "the start stopped";
    EXPECT_EQ(Found(folder.Path()).first, 500);
  }
}

TEST(ReadableSave, ASaveThatThePlayerCannotWriteInTheirOwnFolderIsCarriedIntoOneThatTheyCan) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const struct {
    const char* what;
    std::function<void(const fs::path& save)> spoil;
  } cases[] = {
      {"another user's", [](const fs::path& save) { as_player::GiveAway(save); }},
      {"of mode 0444", [](const fs::path& save) { fs::permissions(save, fs::perms(0444)); }},
  };
  for (const auto& [what, spoil] : cases) {
    SCOPED_TRACE(what);
    const TempFolder home;
    const fs::path folder = home / "data";
    PlayTwice(folder);
    as_player::Give(folder);
    spoil(folder / "save.db");
    EXPECT_EQ(as_player::Run([&] {
                Start start(folder);
                const int coins = start.prefs.GetInt("coinsCount");
                return fmt::format("{} coins, {}", coins, start.Earn(400) ? "stored" : "not stored");
              }),
              "350 coins, stored");
    EXPECT_EQ(Found(folder), std::pair(400, Condition::Sound));
  }
}

/// Coins won in real levels, then a changed byte, then the start: the coins are there, and stay.
TEST(ReadableSave, CoinsWonInAKitchenOutliveAWriteVersionThatSQLiteWouldNotWrite) {
  const TempFolder home;
  const fs::path folder = home / "data";
  const auto coins = [](DriveSession& drive) {
    return nlohmann::json::parse(drive.Say("get coinsCount")).value("value", -1);
  };
  int won = 0;
  {
    DriveSession drive(folder);
    drive.Say("level 0 0");
    won = nlohmann::json::parse(drive.Say("autoplay")).value("coins", 0);
    EXPECT_GT(won, 0);
    EXPECT_EQ(drive.Quit(), EXIT_SUCCESS);
  }
  Poke(folder / "save.db", 18, 3);
  {
    DriveSession drive(folder);
    EXPECT_EQ(coins(drive), won);
    drive.Say("level 0 1");
    won += nlohmann::json::parse(drive.Say("autoplay")).value("coins", 0);
    EXPECT_EQ(drive.Quit(), EXIT_SUCCESS);
    EXPECT_EQ(drive.Errors(), "");
  }
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "restored from the copy that the start before kept" : "the next start");
    if (damaged) Scribble(folder / "save.db");
    DriveSession drive(folder);
    EXPECT_EQ(coins(drive), won);
    EXPECT_EQ(drive.Quit(), EXIT_SUCCESS);
  }
}

/// A copy that cannot be read beside a damaged save may hold all that the player has: the start stops with the line
/// that names it, and sets nothing aside, not even the damaged save. Once the copy can be read, it takes its place.
TEST(UnreadableCopy, BesideADamagedSaveStopsTheStartAndNothingIsSetAside) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const TempFolder home;
  const fs::path folder = home / "data";
  PlayTwice(folder);
  Scribble(folder / "save.db");
  as_player::Give(folder);
  fs::permissions(folder / "save.last-good.db", fs::perms::none);

  const std::string found = as_player::Run([&] {
    try {
      Start start(folder);
      return fmt::format("{} {}", int(start.file.FoundCondition()), start.prefs.GetInt("coinsCount"));
    } catch (const SaveReadError& error) {
      return std::string(error.what());
    }
  });
  EXPECT_EQ(found, fmt::format("The game cannot read {} (Permission denied). Let the game read it, and start the game "
                               "again.",
                               (folder / "save.last-good.db").string()));
  EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
  EXPECT_EQ(ReadFile(folder / "save.db"), std::string(4096, 'x'));
  fs::permissions(folder / "save.last-good.db", fs::perms(0644));
  EXPECT_EQ(Found(folder), std::pair(300, Condition::RestoredFromCopy));
}

TEST(UnreadableCopy, OnADiskThatReportsAnErrorStopsTheStartAndStaysWhereItIs) {
  const TempFolder folder, elsewhere;
  FailingDisk disk(elsewhere.Path());
  if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
  PlayTwice(folder.Path());
  Scribble(folder / "save.db");
  // The copy alone lies on the failing disk: a file of it is mounted over the copy's name.
  const fs::path copy = folder / "save.last-good.db";
  fs::copy_file(copy, elsewhere / "copy.db");
  ASSERT_EQ(mount((elsewhere / "copy.db").c_str(), copy.c_str(), nullptr, MS_BIND, nullptr), 0);
  ASSERT_TRUE(disk.Fail());
  for (int start = 0; start < 2; ++start) {
    std::string refusal;
    try {
      Start game(folder.Path());
    } catch (const SaveReadError& error) {
      refusal = error.what();
    }
    EXPECT_EQ(refusal, fmt::format("The game cannot read {} (Input/output error). Check the disk, and start the game "
                                   "again.",
                                   copy.string()));
    EXPECT_FALSE(fs::exists(folder / "save.damaged-1.db"));
  }
  umount2(copy.c_str(), MNT_DETACH);
  EXPECT_EQ(Found(folder.Path()), std::pair(300, Condition::RestoredFromCopy));
}

/// A file of SQLite's with nothing of the game's in it.
std::string EmptyDatabase() {
  const TempFolder folder;
  sqlite3* connection = nullptr;
  sqlite3_open((folder / "empty.db").c_str(), &connection);
  sqlite3_exec(connection, "PRAGMA user_version = 7", nullptr, nullptr, nullptr);
  sqlite3_close(connection);
  return ReadFile(folder / "empty.db").value();
}

TEST(NoCopy, ACopyThatHoldsNoSaveOfTheGamesIsDamageAndTheStartSaysItIsANewGame) {
  const struct {
    const char* what;
    std::string bytes;
  } copies[] = {{"empty", ""}, {"an SQLite file with no table", EmptyDatabase()}, {"text", "the player's notes"}};
  for (const auto& [what, bytes] : copies) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    PlayTwice(folder.Path());
    ASSERT_TRUE(ReplaceFile(folder / "save.last-good.db", bytes));
    Scribble(folder / "save.db");

    EXPECT_EQ(Found(folder.Path()), std::pair(0, Condition::StartedAfresh));
    EXPECT_TRUE(ReadFile(folder / "save.damaged-2.db") == bytes) << "the copy is set aside";
  }
}

TEST(LargeSave, KeepsTheCopyFromAnEarlierStartWhereANewOneWouldBeTooLargeToReadBack) {
  constexpr std::size_t kLargest = 64 << 10;
  const TempFolder folder;
  PlayTwice(folder.Path(), kLargest);
  {
    Start start(folder.Path(), kLargest);
    start.prefs.SetString("notes", std::string(kLargest, 'n'));
    EXPECT_TRUE(start.Earn(400));
  }
  EXPECT_EQ(Found(folder.Path(), kLargest).first, 400);
  EXPECT_LE(fs::file_size(folder / "save.last-good.db"), kLargest);

  Scribble(folder / "save.db");
  EXPECT_EQ(Found(folder.Path(), kLargest), std::pair(350, Condition::RestoredFromCopy));
}

} // namespace
} // namespace zestova
