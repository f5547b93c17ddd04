#include "engine/save/save_file.h"
#include "engine/save/save_image.h"

#include "drive/own_time.h"
#include "engine/core/files.h"
#include "support/temp_folder.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using Condition = SaveFile::Condition;

struct OpenSave {
  explicit OpenSave(const TempFolder& folder) : file(folder.Path()) {}
  ~OpenSave() { prefs.Commit(); }

  SaveFile file;
  SaveStore prefs{&file};
};

TEST(SaveFile, KeepsEachValueAndItsKind) {
  const TempFolder folder;
  StringMap<SavedValue> written;
  {
    OpenSave save(folder);
    save.prefs.SetInt("gone", 1);
    save.prefs.Commit();
    save.prefs.Delete("gone");
    save.prefs.SetInt("lowest", std::numeric_limits<int>::min());
    save.prefs.SetFloat("whole", 3);
    save.prefs.SetFloat("tenth", 0.1f);
    save.prefs.SetString("digits", "12");
    save.prefs.SetString("empty", "");
    save.prefs.SetString("'); DROP TABLE prefs; --", std::string_view("crème\0brûlée", 15));
    // The check's own row is the medium's: the game can neither read nor write it.
    save.prefs.SetInt("zestova.check", 7);
    written = save.prefs.All();
  }
  const OpenSave save(folder);
  written.erase("zestova.check");
  EXPECT_EQ(save.prefs.All(), written);
  EXPECT_EQ(save.file.FoundCondition(), Condition::Sound);
}

/// What the sqlite3 tool sees of a save: one table, `prefs`, with the game's rows; and only the save and its copy
/// stand in the folder, with no log, index or journal beside them.
TEST(SaveFile, IsAFileThatSQLiteOpensWithOneTableOfPrefsAndNothingBesideIt) {
  const TempFolder folder;
  for (int start = 0; start < 2; ++start) {
    OpenSave save(folder);
    save.prefs.SetInt("coinsCount", 300 + start);
    save.prefs.SetString("name", "chef");
    ASSERT_TRUE(save.prefs.Keep());
  }
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open_v2((folder / "save.db").c_str(), &connection, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::vector<std::string> tables;
  int coins = 0;
  sqlite3_exec(
      connection, "SELECT name FROM sqlite_schema",
      [](void* names, int, char** row, char**) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(row[0]);
        return 0;
      },
      &tables, nullptr);
  sqlite3_exec(
      connection, "SELECT value FROM prefs WHERE key = 'coinsCount'",
      [](void* found, int, char** row, char**) {
        *static_cast<int*>(found) = std::stoi(row[0]);
        return 0;
      },
      &coins, nullptr);
  sqlite3_close(connection);
  EXPECT_EQ(tables, std::vector<std::string>{"prefs"});
  EXPECT_EQ(coins, 301);

  std::vector<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path()))
    files.push_back(entry.path().filename().string());
  std::ranges::sort(files);
  EXPECT_EQ(files, (std::vector<std::string>{"save.db", "save.last-good.db"}));
}

/// Each commit that goes through counts one generation; the worker has each on the disk within half a second, and a
/// Keep waits until it is.
TEST(SaveFile, CountsItsCommitsAndHasEachOnTheDiskWithinHalfASecond) {
  const TempFolder folder;
  OpenSave save(folder);
  const std::uint64_t first = save.prefs.Generation();
  for (int coins = 1; coins <= 3; ++coins) {
    save.prefs.SetInt("coinsCount", coins);
    ASSERT_TRUE(save.prefs.Commit());
  }
  EXPECT_EQ(save.prefs.Generation(), first + 3);
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
  while (save.prefs.SyncedGeneration() < save.prefs.Generation() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(save.prefs.SyncedGeneration(), first + 3);
  EXPECT_FALSE(save.prefs.Commit() && save.prefs.Pending()) << "nothing changed, nothing to commit";
  save.prefs.SetInt("coinsCount", 4);
  ASSERT_TRUE(save.prefs.Keep());
  EXPECT_EQ(save.prefs.SyncedGeneration(), first + 4);
}

/// Removed while the game runs, the save is written again, whole, at the next commit, and at the end.
TEST(SaveFile, ASaveRemovedWhileTheGameRunsIsWrittenAgainWhole) {
  const TempFolder folder;
  {
    OpenSave save(folder);
    save.prefs.SetInt("coinsCount", 300);
    ASSERT_TRUE(save.prefs.Commit());
    fs::remove(folder / "save.db");
    save.prefs.SetInt("gemsCount", 5);
    ASSERT_TRUE(save.prefs.Commit());
    fs::remove(folder / "save.db");
    ASSERT_TRUE(save.prefs.Keep());
  }
  const OpenSave save(folder);
  EXPECT_EQ(save.prefs.GetInt("coinsCount"), 300);
  EXPECT_EQ(save.prefs.GetInt("gemsCount"), 5);
  EXPECT_EQ(save.file.FoundCondition(), Condition::Sound);
}

/// A write that fails fails its commit alone, with its true cause: the save on the disk stays as it was, nothing is
/// left beside it, and the next commit carries the changes.
TEST(SaveFile, AFailedCommitFailsAloneAndTheNextCarriesIt) {
  const TempFolder folder;
  OpenSave save(folder);
  save.prefs.SetInt("coinsCount", 300);
  ASSERT_TRUE(save.prefs.Commit());
  const std::string before = ReadFile(folder / "save.db").value();

  // No file may grow past a few bytes for a moment, as on a disk that is full.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const rlimit tight{1024, limit.rlim_max};
  signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  save.prefs.SetInt("coinsCount", 400);
  const bool committed = save.prefs.Commit();
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_DFL);

  EXPECT_FALSE(committed);
  EXPECT_EQ(save.prefs.Fault(), WriteFault::DiskFull);
  EXPECT_TRUE(save.prefs.Pending());
  EXPECT_EQ(ReadFile(folder / "save.db"), before);
  EXPECT_FALSE(fs::exists(folder / "save.db.new"));
  save.prefs.SetInt("gemsCount", 5);
  EXPECT_TRUE(save.prefs.Commit());
  EXPECT_FALSE(save.prefs.Failing());
  EXPECT_TRUE(save.prefs.Keep());
  const SaveImage kept = ReadSaveImage(ReadFile(folder / "save.db").value());
  EXPECT_EQ(kept.values.at("coinsCount"), SavedValue(400));
  EXPECT_EQ(kept.values.at("gemsCount"), SavedValue(5));
}

[[noreturn]] void TradeUntilKilled(const TempFolder& folder, std::atomic<int>& framesStored) {
  for (;;) {
    OpenSave save(folder);
    for (int frame = 0; frame < 200; ++frame) {
      save.prefs.Add("coins", -7);
      const int gems = save.prefs.Add("gems", 1);
      for (int row = 0; row < 20; ++row) save.prefs.SetInt(Key("row", row), gems);
      if (save.prefs.Commit()) framesStored = gems;
    }
  }
}

/// A commit hands its file to the system and returns: it never waits for the disk, which a slow disk shows (SlowDisk,
/// where a sync takes 100 ms), nor for the worker's sync of the commit before.
TEST(SaveLog, NoCommitOfPlayWaitsForTheDisk) {
  const TempFolder folder;
  OpenSave save(folder);
  for (int row = 0; row < 500; ++row) save.prefs.SetInt(Key("row", row), row);
  ASSERT_TRUE(save.prefs.Commit());
  for (int commit = 0; commit < 5; ++commit) {
    save.prefs.SetInt("coins", commit);
    const OwnTime time;
    ASSERT_TRUE(save.prefs.Commit());
    EXPECT_LT(time.Milliseconds(), 50) << commit << " commits before\n" << time.Account();
  }
}

TEST(SaveFile, AKillAtAnyMomentLeavesTheEndOfAFrame) {
  const TempFolder folder;
  void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  std::atomic<int>& framesStored = *new (shared) std::atomic<int>(0);
  for (int round = 0; round < 40 || (framesStored == 0 && round < 400); ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) TradeUntilKilled(folder, framesStored);
    std::this_thread::sleep_for(std::chrono::microseconds(500 + round * 900));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const OpenSave save(folder);
    ASSERT_EQ(save.file.FoundCondition(), Condition::Sound);
    const int gems = save.prefs.GetInt("gems");
    ASSERT_EQ(save.prefs.GetInt("coins"), -7 * gems);
    ASSERT_GE(gems, framesStored.load());
    if (gems > 0) {
      ASSERT_EQ(save.prefs.GetInt("row19"), gems);
    }
  }
  EXPECT_GT(framesStored.load(), 0);
}

TEST(SaveFile, ADamagedSaveIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes = "not a database at all"; },
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.replace(bytes.size() / 2, 64, 64, '\xff'); },
  };
  const TempFolder folder;
  OpenSave(folder).prefs.SetInt("coins", 500);
  int number = 0;
  for (const auto& damage : damages) {
    SCOPED_TRACE(++number);
    OpenSave(folder).prefs.SetInt("coins", 900);
    std::string bytes = *ReadFile(folder / "save.db");
    damage(bytes);
    ReplaceFile(folder / "save.db", bytes);

    const OpenSave save(folder);
    EXPECT_EQ(save.file.FoundCondition(), Condition::RestoredFromCopy);
    EXPECT_EQ(save.prefs.GetInt("coins"), 500);
    EXPECT_EQ(ReadFile(folder / (Key("save.damaged-", number) + ".db")), bytes);
  }
}

TEST(SaveFile, WithoutAGoodCopyItStartsAfreshAndKeepsBothFiles) {
  const TempFolder folder;
  ReplaceFile(folder / "save.db", "the save, damaged");
  ReplaceFile(folder / "save.last-good.db", "the copy, damaged");
  {
    OpenSave save(folder);
    EXPECT_EQ(save.file.FoundCondition(), Condition::StartedAfresh);
    save.prefs.SetInt("coins", 1);
  }
  EXPECT_EQ(ReadFile(folder / "save.damaged-1.db"), "the save, damaged");
  EXPECT_EQ(ReadFile(folder / "save.damaged-2.db"), "the copy, damaged");
  EXPECT_EQ(OpenSave(folder).prefs.GetInt("coins"), 1);
}

/// What someone adds to the save with a program of their own.
void Plant(const std::filesystem::path& file, const char* sql) {
  sqlite3* connection = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &connection), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
  sqlite3_close(connection);
}

/// The number of the Condition in which a child process found the save, once it has opened it and written to it.
/// Nothing when that takes too long.
std::optional<int> OpenAndWriteInAChild(const TempFolder& folder) {
  const pid_t child = fork();
  if (child == 0) {
    OpenSave save(folder);
    save.prefs.SetInt("mark", 1);
    save.prefs.Commit();
    _exit(int(save.file.FoundCondition()));
  }
  int status = 0;
  for (int tick = 0; tick < 2000 && waitpid(child, &status, WNOHANG) == 0; ++tick) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

TEST(SaveFile, ASchemaOfItsOwnIsDamageAndNothingStoredInItRuns) {
  const char* plants[] = {
      "CREATE TRIGGER poor AFTER INSERT ON prefs BEGIN UPDATE prefs SET value = 0 WHERE key = 'coins'; END",
      "CREATE VIEW endless AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n;"
      "CREATE TRIGGER stall AFTER INSERT ON prefs BEGIN SELECT * FROM endless; END",
      "CREATE VIEW wealth AS SELECT value FROM prefs WHERE key = 'coins'",
      "CREATE TABLE notes (text)",
      "CREATE INDEX byValue ON prefs (value)",
      "ALTER TABLE prefs RENAME TO kept; CREATE TABLE prefs (key TEXT PRIMARY KEY, value);"
      "INSERT INTO prefs SELECT * FROM kept; DROP TABLE kept",
      // Sound as a database, but a row changed behind the check's back.
      "UPDATE prefs SET value = 100000 WHERE key = 'coins'",
  };
  for (const char* plant : plants) {
    SCOPED_TRACE(plant);
    const TempFolder folder;
    OpenSave(folder).prefs.SetInt("coins", 500);
    OpenSave(folder).prefs.SetInt("coins", 900);
    Plant(folder / "save.db", plant);
    const std::optional<std::string> planted = ReadFile(folder / "save.db");

    EXPECT_EQ(OpenAndWriteInAChild(folder), int(Condition::RestoredFromCopy));
    const OpenSave save(folder);
    EXPECT_EQ(save.file.FoundCondition(), Condition::RestoredFromCopy) << "the notice is owed until seen";
    EXPECT_EQ(save.prefs.GetInt("coins"), 500);
    EXPECT_EQ(save.prefs.GetInt("mark"), 1);
    EXPECT_TRUE(ReadFile(folder / "save.damaged-1.db") == planted);
  }
}

} // namespace
} // namespace zestova
