#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/as_player.h"
#include "support/drive_session.h"
#include "support/planted.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <functional>
#include <gmock/gmock.h>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Two starts of the player's: the copy holds 300 coins, and the save 350.
void PlayTwice(const fs::path& folder) {
  as_player::Give(folder);
  ASSERT_EQ(as_player::Run([&] {
              for (const int coins : {300, 350}) {
                SaveFile file(folder);
                SaveStore prefs(&file);
                prefs.SetInt("coinsCount", coins);
                if (!prefs.Keep()) return "not kept";
              }
              return "";
            }),
            "");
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

/// The player's start: what it found, and whether the commit after it lands; or the line that stopped it.
std::string StartAsThePlayer(const fs::path& folder) {
  return as_player::Run([&] {
    try {
      SaveFile file(folder);
      SaveStore prefs(&file);
      const int coins = prefs.GetInt("coinsCount");
      prefs.SetInt("coinsCount", coins + 1);
      return fmt::format("{} coins, {}, the next commit {}", coins, NameOf(file.FoundCondition()),
                         prefs.Keep() ? "lands" : "fails");
    } catch (const std::exception& error) {
      return fmt::format("stopped: {}", error.what());
    }
  });
}

/// Each file's bytes, or what else stands there, by name.
std::map<std::string, std::string> Listing(const fs::path& folder) {
  std::map<std::string, std::string> listing;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    struct stat status {};
    lstat(entry.path().c_str(), &status);
    listing[entry.path().filename().string()] = S_ISREG(status.st_mode) ? ReadFile(entry.path()).value_or("unreadable")
                                                                        : fmt::format("mode {:o}", status.st_mode);
  }
  return listing;
}

void Chmod(const fs::path& file, mode_t mode) {
  ASSERT_EQ(chmod(file.c_str(), mode), 0);
}

/// The save is written whole and renamed over what stood there, so a file that the player may read but not write,
/// in a folder that the player may write, is no fault: its bytes go on, and the commit after lands.
TEST(FilesThePlayerCannotWrite, AreReadAndWrittenAgainWhole) {
  const std::string kept = "350 coins, sound, the next commit lands";
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> spoil;
    bool anotherUsers;
  } cases[] = {
      {"a read-only save", [](const fs::path& folder) { Chmod(folder / "save.db", 0444); }, false},
      {"a read-only copy", [](const fs::path& folder) { Chmod(folder / "save.last-good.db", 0444); }, false},
      {"a save of another user's", [](const fs::path& folder) { as_player::GiveAway(folder / "save.db"); }, true},
      {"a copy of another user's", [](const fs::path& folder) { as_player::GiveAway(folder / "save.last-good.db"); },
       true},
      {"an earlier new file of another user's",
       [](const fs::path& folder) {
         fs::copy_file(folder / "save.last-good.db", folder / "save.db.new");
         as_player::GiveAway(folder / "save.db.new");
       },
       true},
  };
  for (const auto& [what, spoil, anotherUsers] : cases) {
    SCOPED_TRACE(what);
    if (anotherUsers && !as_player::OtherUserRefusal().empty()) {
      std::cout << "Not " << what << ": " << as_player::OtherUserRefusal() << '\n';
      continue;
    }
    const TempFolder folder;
    PlayTwice(folder.Path());
    spoil(folder.Path());
    EXPECT_EQ(StartAsThePlayer(folder.Path()), kept);
    EXPECT_EQ(StartAsThePlayer(folder.Path()), "351 coins, sound, the next commit lands");
    EXPECT_FALSE(Stands(folder / "save.db.new"));
  }
}

/// A file that cannot be read may hold all that the player has: the start stops with one line that names it and
/// what the system said, and touches nothing. Once the player gives it back, nothing is lost.
TEST(FilesThePlayerCannotRead, StopTheStartWithWordsThatNameThemAndTouchNothing) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  for (const char* taken : {"save.db", "save.last-good.db", "save.db.new"}) {
    SCOPED_TRACE(taken);
    const TempFolder folder;
    PlayTwice(folder.Path());
    if (!fs::exists(folder / taken)) fs::copy_file(folder / "save.db", folder / taken);
    as_player::GiveAway(folder / taken);
    Chmod(folder / taken, 0600);
    const std::map<std::string, std::string> before = Listing(folder.Path());
    EXPECT_EQ(StartAsThePlayer(folder.Path()),
              fmt::format("stopped: The game cannot read {} (Permission denied). Let the game read it, and start the "
                          "game again.",
                          (folder / taken).string()));
    EXPECT_EQ(Listing(folder.Path()), before);
    as_player::Give(folder.Path());
    EXPECT_EQ(StartAsThePlayer(folder.Path()), "350 coins, sound, the next commit lands");
  }
}

/// A folder that the player may write and enter, but not list, is told as such.
TEST(FolderThePlayerCannotRead, IsToldAsSuchAndNothingIsTouched) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const TempFolder folder;
  PlayTwice(folder.Path());
  Chmod(folder.Path(), 0300);
  const std::string said = StartAsThePlayer(folder.Path());
  Chmod(folder.Path(), 0700);
  EXPECT_EQ(said, fmt::format("stopped: The game can write its data folder {} but not read it (Permission denied). "
                              "Let the game read that folder, or choose another with --data-dir.",
                              folder.Path().string()));
  EXPECT_EQ(StartAsThePlayer(folder.Path()), "350 coins, sound, the next commit lands");
}

/// A data folder that the player stops being able to read while the game runs: the game's other files written in it
/// are synced through the folder that the save holds, and without one the write is told as not on the disk.
TEST(FolderThePlayerCannotRead, AFileWrittenInItIsSyncedOrToldAsSuch) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const TempFolder folder;
  PlayTwice(folder.Path());
  EXPECT_EQ(as_player::Run([&] {
              std::string said;
              {
                const SaveFile held(folder.Path());
                Chmod(folder.Path(), 0300);
                said += fmt::format("held: {}; ", Cause(ReplaceFile(folder / "purchases.json", "[]").fault));
                Chmod(folder.Path(), 0700);
              }
              Chmod(folder.Path(), 0300);
              said += fmt::format("alone: {}", Cause(ReplaceFile(folder / "purchases.json", "[]").fault));
              Chmod(folder.Path(), 0700);
              return said;
            }),
            "held: nothing is wrong; alone: the game may write the data folder but not read it");
}

/// Another user's link, pipe or socket in place of the save, in the player's own folder, is renamed aside as a
/// damaged save is, never followed, and the copy takes its place.
TEST(FilesThePlayerCannotWrite, AnotherUsersThingInPlaceOfTheSaveIsRenamedAside) {
  if (const std::string refusal = as_player::OtherUserRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  for (const Planted planted : {Planted::Link, Planted::Pipe, Planted::Socket}) {
    SCOPED_TRACE(NameOf(planted));
    const TempFolder folder, outside;
    PlayTwice(folder.Path());
    ASSERT_TRUE(ReplaceFile(outside / "elsewhere.db", "not the player's"));
    fs::remove(folder / "save.db");
    Plant(planted, folder / "save.db", outside / "elsewhere.db");
    as_player::GiveAway(folder / "save.db");
    EXPECT_EQ(StartAsThePlayer(folder.Path()), "300 coins, restored from the copy, the next commit lands");
    EXPECT_TRUE(StandsAsPlanted(planted, folder / "save.damaged-1.db", outside / "elsewhere.db"));
    EXPECT_EQ(ReadFile(outside / "elsewhere.db"), "not the player's");
  }
}

/// The real game as the player: a won level, and the game killed at once. The start after it finds the win, whatever
/// the save's owner or mode.
TEST(KilledGame, AWinJustBeforeAKillIsKept) {
  if (const std::string refusal = as_player::GameRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  const struct {
    const char* what;
    std::function<void(const fs::path& folder)> spoil;
    bool anotherUsers;
  } cases[] = {
      {"as it was left", [](const fs::path&) {}, false},
      {"its save made read-only", [](const fs::path& folder) { Chmod(folder / "save.db", 0444); }, false},
      {"its save given to another user", [](const fs::path& folder) { as_player::GiveAway(folder / "save.db"); }, true},
  };
  for (const auto& [what, spoil, anotherUsers] : cases) {
    SCOPED_TRACE(what);
    if (anotherUsers && !as_player::OtherUserRefusal().empty()) continue;
    const TempFolder folder;
    as_player::Give(folder.Path());
    {
      DriveSession game(folder.Path(), as_player::Command());
      game.Say("level 0 0");
      EXPECT_THAT(game.Say("autoplay"), HasSubstr("\"won\":true"));
      EXPECT_THAT(game.Say("get AC_LevelsWon"), HasSubstr("\"value\":1}"));
      game.Kill();
    }
    spoil(folder.Path());

    DriveSession game(folder.Path(), as_player::Command());
    EXPECT_THAT(game.Say("get AC_LevelsWon"), HasSubstr("\"value\":1}"));
    EXPECT_EQ(game.Say("wait 1\nlook").find("Save"), std::string::npos) << "no notice";
    EXPECT_EQ(game.Quit(), EXIT_SUCCESS) << game.Errors();
  }
}

} // namespace
} // namespace zestova
