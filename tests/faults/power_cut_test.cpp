#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/store/ledger.h"
#include "platform/platform.h"
#include "support/failing_disk.h"
#include "support/journey.h"
#include "support/planted.h"

#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// The coins in a copy of the save, opened as a save of its own.
std::optional<int> CoinsIn(const fs::path& copy) {
  const TempFolder folder;
  if (!fs::exists(copy)) return std::nullopt;
  fs::copy_file(copy, folder / "save.db");
  SaveFile save(folder.Path());
  const StringMap<SavedValue> values = save.Load();
  const auto coins = values.find("coinsCount");
  return coins == values.end() ? std::nullopt : std::optional(std::get<int>(coins->second));
}

/// The power goes right after the game renamed a file into place: what the disk holds then is what the next start
/// finds. A rename that its folder was not synced after is lost with the power, and brings the file before it back.
struct PowerCut : Journey {
  PowerCut() { windowSize = {320, 180}; }
};

TEST_F(PowerCut, RightAfterARenameInTheDataFolderLeavesTheNewFile) {
  OpenEmptyScreen();
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> before;
    /// Does what renames, and cuts the power once it is done, before anything else reaches the disk.
    std::function<void(const fs::path& folder, FailingDisk& disk)> act;
    std::function<void(const fs::path& folder)> check;
  } cases[] = {
      {"a purchase in the test store's ledger",
       [](const fs::path& folder) { ASSERT_TRUE(Ledger(folder / "purchases.json").Record("a.60gems")); },
       [](const fs::path& folder, FailingDisk& disk) {
         Ledger ledger(folder / "purchases.json");
         ASSERT_TRUE(ledger.Record("a.1000coins"));
         ASSERT_TRUE(disk.Fail());
       },
       [](const fs::path& folder) { EXPECT_EQ(Ledger(folder / "purchases.json").Entries().size(), 2u); }},
      {"a new copy of the save",
       [](const fs::path& folder) {
         SaveFile save(folder);
         ASSERT_TRUE(save.Commit({{"coinsCount", SavedValue(900)}}));
       },
       [](const fs::path& folder, FailingDisk& disk) {
         const SaveFile save(folder);
         ASSERT_TRUE(disk.Fail());
       },
       [](const fs::path& folder) { EXPECT_EQ(CoinsIn(folder / "save.last-good.db"), 900); }},
      {"a pipe set aside in place of the analytics",
       [](const fs::path& folder) { Plant(Planted::Pipe, folder / "analytics.jsonl", folder); },
       [this](const fs::path& folder, FailingDisk& disk) {
         AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {});
         ASSERT_TRUE(disk.Fail());
       },
       [](const fs::path& folder) {
         EXPECT_TRUE(StandsAsPlanted(Planted::Pipe, folder / "analytics.jsonl.damaged", folder));
         EXPECT_FALSE(StandsAsPlanted(Planted::Pipe, folder / "analytics.jsonl", folder));
       }},
      {"full analytics moved on",
       [](const fs::path& folder) {
         ASSERT_TRUE(ReplaceFile(folder / "analytics.jsonl", std::string(AnalyticsFile::kFullSize, '\n')));
       },
       [this](const fs::path& folder, FailingDisk& disk) {
         AnalyticsFile(Game(), folder / "analytics.jsonl").ReportEvent("level_start", {});
         ASSERT_TRUE(disk.Fail());
       },
       [](const fs::path& folder) {
         std::error_code missing;
         EXPECT_EQ(fs::file_size(folder / "analytics.jsonl.1", missing), AnalyticsFile::kFullSize);
       }},
  };
  for (const auto& [what, before, act, check] : cases) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    FailingDisk disk(folder.Path());
    if (!disk.Mounted()) GTEST_SKIP() << "A power cut needs a file system of its own: " << disk.Refusal();
    before(folder.Path());
    sync();
    act(folder.Path(), disk);
    ASSERT_TRUE(disk.MountAgain());
    check(folder.Path());
  }
}

/// The real game on a disk of its own, whose power goes a second after something the player would not want to lose.
struct PowerCutInPlay : Journey {
  FailingDisk disk{DataFolder(), 600};

  PowerCutInPlay() {
    windowSize = {320, 180};
    desktopServices = true;
  }
  void SetUp() override {
    if (!disk.Mounted()) GTEST_SKIP() << "A power cut needs a file system of its own: " << disk.Refusal();
  }

  /// Frames for that long on the real clock, as the player's game runs them.
  void PlayFor(double seconds) {
    for (int frame = 0; frame < int(seconds * 60); ++frame) {
      Frame();
      std::this_thread::sleep_for(std::chrono::microseconds(1'000'000 / 60));
    }
  }
  /// The power goes: the game dies with it, and the disk comes back with what it had synced.
  void CutThePower() {
    ASSERT_TRUE(disk.Fail());
    Kill();
    ASSERT_TRUE(disk.MountAgain());
  }
};

TEST_F(PowerCutInPlay, ASecondAfterATestStorePurchaseTheNextStartHasItsGoodsOnce) {
  OpenEmptyScreen();
  PlayFor(1);
  const int gems = Prefs().GetInt("diamondsCount");
  Shared<Platform>().purchases->Buy("com.zestova.kitchen.60gems");
  Tap("ConfirmBtn");
  PlayFor(1);
  ASSERT_EQ(Prefs().GetInt("diamondsCount"), gems + 60);
  CutThePower();
  // Long enough on the real clock for a purchase delivered again to be granted, synced and forgotten.
  OpenEmptyScreen();
  PlayFor(1);
  EXPECT_EQ(Prefs().GetInt("diamondsCount"), gems + 60);
  Quit();
  EXPECT_TRUE(Ledger(DataFolder() / "purchases.json").Entries().empty());
}

TEST_F(PowerCutInPlay, ASecondAfterAWinTheNextStartHasIt) {
  Level(0, 0);
  ASSERT_TRUE(Autoplay().won);
  const int coins = Prefs().GetInt("coinsCount");
  PlayFor(1);
  CutThePower();
  OpenEmptyScreen();
  EXPECT_EQ(Prefs().GetInt("AC_LevelsWon"), 1);
  EXPECT_EQ(Prefs().GetInt("coinsCount"), coins);
}

} // namespace
} // namespace zestova
