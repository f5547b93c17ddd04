#include "drive/driver.h"
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "platform/desktop/store/test_store.h"
#include "support/campaign_journey.h"
#include "support/failing_disk.h"
#include "support/process.h"
#include "support/small_disk.h"

#include <functional>
#include <gmock/gmock.h>
#include <iostream>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

constexpr std::size_t kDiskBytes = 1 << 20;

/// UBSan looks at memory through a pipe of its own at each check of a dynamic type: in a program with no descriptor
/// left it reports every virtual call, whatever the program does.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

std::string RefusalOf(const fs::path& folder) {
  try {
    SaveFile save(folder);
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
  return "";
}

/// Every one of these folders is writable, but for the one on a read-only disk, and the line says what was wrong.
TEST(TrueCauses, AStartThatCannotSaveNamesWhatTheSystemSaw) {
  const struct {
    const char* what;
    std::function<std::string(const fs::path& folder)> start;
    const char* says;
    bool needsDescriptors = false;
  } cases[] = {
      {"a folder's name longer than the system takes",
       [](const fs::path& folder) { return RefusalOf(folder / std::string(300, 'a')); },
       "(the data folder's path is too long). Move it to a shorter path"},
      {"a read-only disk",
       [](const fs::path& folder) {
         SmallDisk disk(folder, kDiskBytes);
         EXPECT_TRUE(disk.MakeReadOnly());
         return RefusalOf(folder);
       },
       "(Read-only file system). Make that folder writable"},
      {"a full disk",
       [](const fs::path& folder) {
         SmallDisk disk(folder, kDiskBytes);
         disk.Fill();
         return RefusalOf(folder);
       },
       "(the disk is full). Free some space"},
      {"a disk with no file left to make, holding the save and its copy",
       [](const fs::path& folder) {
         const TempFolder made;
         for (int start = 0; start < 2; ++start) SaveFile save(made.Path());
         SmallDisk disk(folder, kDiskBytes, 3);
         for (const char* file : {"save.db", "save.last-good.db"}) fs::copy_file(made / file, folder / file);
         return RefusalOf(folder);
       },
       "(the disk is full: it has room for no more files). Free some space"},
      {"a disk that reports an error",
       [](const fs::path& folder) {
         FailingDisk disk(folder);
         if (!disk.Mounted()) return disk.Refusal();
         EXPECT_TRUE(disk.Fail());
         return RefusalOf(folder);
       },
       "(the disk reported an error: Input/output error, writing save.db"},
      {"five open files at most",
       [](const fs::path& folder) {
         Process game({"sh", "-c", "ulimit -n 5 && exec \"$0\" --data-dir \"$1\"", Process::Built("zestova-drive"),
                       folder.string()});
         EXPECT_EQ(game.Finish(), EXIT_FAILURE);
         return game.Errors();
       },
       "(the game may open too few files at once). Let the game open more files (ulimit -n)", true},
  };
  // The folder outlives the disk, so that it is empty again when it goes.
  const TempFolder spot;
  if (const SmallDisk probe(spot.Path(), kDiskBytes); !probe.Mounted()) GTEST_SKIP() << probe.Refusal();
  for (const auto& [what, start, says, needsDescriptors] : cases) {
    SCOPED_TRACE(what);
    if (needsDescriptors && kSanitized) {
      std::cout << "Not under the sanitizers: " << what << '\n';
      continue;
    }
    const TempFolder folder;
    const std::string line = start(folder.Path());
    EXPECT_THAT(line, HasSubstr("The game cannot save in "));
    EXPECT_THAT(line, HasSubstr(says));
    if (std::string_view(what) != "a read-only disk") {
      EXPECT_THAT(line, Not(HasSubstr("writable")));
    }
  }
}

/// A disk that starts to report errors while the game runs: the notice and the line at the quit say so.
struct FailingDataFolder : CampaignJourney {
  FailingDisk disk{DataFolder()};

  ~FailingDataFolder() override { Kill(); }
  void SetUp() override {
    if (!disk.Mounted()) GTEST_SKIP() << "An error of the disk needs a file system of its own: " << disk.Refusal();
  }
};

TEST_F(FailingDataFolder, TheNoticeAndTheQuitSayThatTheDiskReportedAnError) {
  OpenEmptyScreen();
  ASSERT_TRUE(disk.Fail());
  Game().Prefs().SetInt("coinsCount", 77);
  Wait(0.5);
  EXPECT_TRUE(Shown("The disk reported an error. Check the disk before you quit: the game keeps trying and will catch "
                    "up by itself."));
  EXPECT_FALSE(Drive().Quit());
  EXPECT_EQ(Drive().UnsavedLine(), "The game could not save your latest progress in " + DataFolder().string() +
                                       " (the disk reported an error), so it is lost.");
}

/// The test store writes its ledger before it grants anything.
struct StoreOnAFaultyFolder : Journey {
  StoreOnAFaultyFolder() { desktopServices = true; }
};

TEST_F(StoreOnAFaultyFolder, APurchaseThatCannotBeRecordedSaysWhy) {
  const struct {
    const char* what;
    std::function<void(SmallDisk& disk, const fs::path& folder)> spoil;
    const char* says;
  } cases[] = {
      {"a full disk", [](SmallDisk& disk, const fs::path&) { disk.Fill(); },
       "The disk is full. Free some space and try again."},
      {"a read-only disk", [](SmallDisk& disk, const fs::path&) { EXPECT_TRUE(disk.MakeReadOnly()); },
       "The data folder is not writable. Make that folder writable and try again."},
      // One in place of the new copy is set aside, and the write goes on; one in place of the ledger is in the way.
      {"a folder with a file in it in place of the ledger",
       [](SmallDisk&, const fs::path& folder) {
         fs::remove(folder / "purchases.json");
         fs::create_directories(folder / "purchases.json");
         ReplaceFile(folder / "purchases.json/kept", "the player's own");
       },
       "Something else stands where the game writes purchases.json. Move that aside and try again."},
  };
  OpenEmptyScreen();
  for (const auto& [what, spoil, says] : cases) {
    SCOPED_TRACE(what);
    const TempFolder folder;
    SmallDisk disk(folder.Path(), kDiskBytes);
    if (!disk.Mounted()) GTEST_SKIP() << disk.Refusal();
    TestStore store(Game(), folder / "purchases.json");
    store.Initialize({{"com.zestova.kitchen.60gems", true}});
    Wait(0.1);
    spoil(disk, folder.Path());
    store.Buy("com.zestova.kitchen.60gems");
    Tap("ConfirmBtn");
    Wait(0.5);
    EXPECT_TRUE(Shown(says));
    Tap("PurchaseFailed/Body/OkBtn");
    WaitUntilGone("PurchaseFailed");
  }
}

} // namespace
} // namespace zestova
