#include "engine/save/save_file.h"

#include "engine/core/files.h"
#include "support/temp_folder.h"

#include <csignal>
#include <gtest/gtest.h>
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

} // namespace
} // namespace zestova
