#include "data/campaign/progression.h"
#include "engine/core/files.h"
#include "engine/save/save_image.h"
#include "platform/pump.h"
#include "support/campaign_journey.h"
#include "support/drive_session.h"
#include "support/small_disk.h"

#include <csignal>
#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

using testing::HasSubstr;

constexpr int kRestaurant = 1, kLevelsWon = 21, kCoins = 5000;
constexpr std::size_t kDiskBytes = 8 << 20, kKilobyte = 1 << 10;

/// A player who wins level after level while the data folder, a real tmpfs, fills up and is freed again.
struct FullDataFolder : CampaignJourney {
  SmallDisk disk{DataFolder(), kDiskBytes};
  int levelsWon = 0, coinsWon = 0, noticesSeen = 0, fills = 0;

  FullDataFolder() { desktopServices = true; }
  ~FullDataFolder() override { Kill(); }

  void SetUp() override {
    if (!disk.Mounted()) GTEST_SKIP() << "A full disk needs a tmpfs of its own: " << disk.Refusal();
    HaveWon(kLevelsWon);
    Prefs().SetInt("coinsCount", kCoins);
    Kill();
  }

  /// The player reads each notice that the game cannot save, and taps it away.
  void LaunchReadingNotices() {
    Launch();
    PlatformPump::Of(Game()).stepped.Connect(Game().RunLong(), [this] {
      if (Object* notice = Game().FindNamed("SaveFailing")) {
        ++noticesSeen;
        notice->Destroy();
      }
    });
  }

  /// Before the disk fills, the save grows to hold more than ever before, so that no room is left for the next whole
  /// save. Many small texts, as one large one would slow every later write.
  void FillDiskToTheLogsEnd() {
    ++fills;
    for (int part = 0; part < 400 * fills; ++part)
      Game().Prefs().SetString(Key("ballast", part), std::string(900, char('a' + fills)));
    Frame();
    ASSERT_FALSE(Game().Prefs().Failing());
    disk.Fill();
  }

  /// The disk may fill once the level is open.
  void WinNextLevel(bool fillingTheDisk = false) {
    Level(kRestaurant, ++levelsWon);
    if (fillingTheDisk) FillDiskToTheLogsEnd();
    const LevelOutcome outcome = Autoplay();
    ASSERT_TRUE(outcome.won);
    coinsWon += outcome.coins;
    Wait(0.5);
  }

  /// Each level that was won has its stars and its key, and the coins of them all are there.
  void ExpectLevelsKept(int levels) {
    for (int level = 1; level <= levels; ++level) {
      SCOPED_TRACE(level);
      EXPECT_GT(StoredLevelState(Prefs(), kRestaurant, level), 0);
      EXPECT_TRUE(HasLevelKey(Prefs(), GlobalLevelIndex(kRestaurant, level)));
    }
    EXPECT_EQ(Prefs().GetInt("coinsCount"), kCoins + coinsWon);
    EXPECT_EQ(Prefs().GetInt("HighestUnlockedLevel"), kLevelsWon + levels);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "save.damaged-1.db"));
  }
};

TEST_F(FullDataFolder, EveryStretchOfFailedWritesIsToldAndAQuitWithRoomStoresTheRest) {
  LaunchReadingNotices();
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    WinNextLevel(true);
    EXPECT_EQ(noticesSeen, round);
    EXPECT_TRUE(Game().Prefs().Failing());
    disk.Free();
    WinNextLevel();
    EXPECT_FALSE(Game().Prefs().Failing());
    EXPECT_EQ(noticesSeen, round);
  }
  WinNextLevel(true);
  EXPECT_EQ(noticesSeen, 4);
  disk.Free();
  EXPECT_TRUE(Quit());
  ExpectLevelsKept(levelsWon);
}

// A save written whole needs room for itself a second time while it is written: a commit without it fails alone, the
// save on the disk stays as it was, whole, with nothing left beside it, and the quit carries the change once there is
// room.
TEST_F(FullDataFolder, ACommitWithoutRoomForTheWholeSaveLeavesTheLastOneWhole) {
  OpenEmptyScreen();
  const auto write = [&](std::size_t bytes, char fill) {
    Game().Prefs().SetString("ballast", std::string(bytes, fill));
    Frame();
  };
  write(400 * kKilobyte, 'a');
  ASSERT_FALSE(Game().Prefs().Failing());
  disk.Fill();
  write(200 * kKilobyte, 'b');
  ASSERT_TRUE(Game().Prefs().Failing());
  EXPECT_EQ(Game().Prefs().Fault(), WriteFault::DiskFull);
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "save.db.new"));
  const SaveImage onTheDisk = ReadSaveImage(ReadFile(DataFolder() / "save.db").value());
  EXPECT_EQ(std::get<std::string>(onTheDisk.values.at("ballast")), std::string(400 * kKilobyte, 'a'));
  disk.Free();
  EXPECT_TRUE(Quit());
  EXPECT_EQ(Prefs().GetString("ballast"), std::string(200 * kKilobyte, 'b'));
}

TEST_F(FullDataFolder, AQuitThatCannotStoreTheLevelSaysSoInOneLine) {
  DriveSession drive(DataFolder());
  drive.Say(fmt::format("level {} 1", kRestaurant));
  // The save grows before the disk fills, as above.
  drive.Say(fmt::format("set ballast \"{}\"", std::string(256 * kKilobyte, '#')));
  disk.Fill();
  EXPECT_THAT(drive.Say("set mark 1"), HasSubstr("the save cannot be written"));
  EXPECT_THAT(drive.Say("wait 0.5\nlook"), HasSubstr("SaveFailing"));
  drive.Say("back");
  EXPECT_THAT(drive.Say("autoplay"), HasSubstr("\"won\":true"));
  EXPECT_EQ(drive.Quit(), EXIT_FAILURE);
  EXPECT_THAT(drive.Errors(),
              HasSubstr("could not save your latest progress in " + DataFolder().string() + " (the disk is full)"));
  EXPECT_EQ(std::ranges::count(drive.Errors(), '\n'), 1) << drive.Errors();
  // All that was stored before is there: the level is what the line said was lost.
  disk.Free();
  ExpectLevelsKept(0);
}

} // namespace
} // namespace zestova
