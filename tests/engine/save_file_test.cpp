#include "engine/save/save_file.h"

#include "drive/own_time.h"
#include "engine/core/files.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>

namespace zestova {
namespace {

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
    written = save.prefs.All();
  }
  const OpenSave save(folder);
  EXPECT_EQ(save.prefs.All(), written);
  EXPECT_EQ(save.file.FoundCondition(), Condition::Sound);
}

[[noreturn]] void TradeUntilKilled(const TempFolder& folder, std::atomic<int>& framesStored) {
  for (;;) {
    OpenSave save(folder);
    for (int frame = 0; frame < 200; ++frame) {
      save.prefs.Add("coins", -7);
      const int gems = save.prefs.Add("gems", 1);
      if (save.prefs.Commit()) framesStored = gems;
      if (frame % 64 == 63) save.prefs.Checkpoint();
    }
  }
}

/// The first commit into a log waits for the disk to take its header: the start and the checkpoints make it, so that
/// no commit of play does. Only a slow disk shows it (SlowDisk, where a sync takes 100 ms).
TEST(SaveLog, NoCommitOfPlayWaitsForTheDisk) {
  const TempFolder folder;
  OpenSave save(folder);
  for (int checkpoints = 0; checkpoints < 3; ++checkpoints) {
    save.prefs.SetInt("coins", checkpoints);
    const OwnTime commit;
    ASSERT_TRUE(save.prefs.Commit());
    EXPECT_LT(commit.Milliseconds(), 50) << checkpoints << " checkpoints before";
    save.prefs.Checkpoint();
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
    ASSERT_EQ(save.prefs.GetInt("coins"), -7 * save.prefs.GetInt("gems"));
    ASSERT_GE(save.prefs.GetInt("gems"), framesStored.load());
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
