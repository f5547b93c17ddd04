#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/planted.h"
#include "support/temp_folder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using Condition = SaveFile::Condition;

constexpr int kCopysCoins = 172, kSavesCoins = 388;

/// A save of 388 coins whose last good copy, from the start before, holds 172, and another save elsewhere for links
/// to lead to.
struct PlantedBesideTheSave : testing::Test {
  const TempFolder folder, outside;

  PlantedBesideTheSave() {
    for (const int coins : {kCopysCoins, kSavesCoins}) {
      SaveFile file(folder.Path());
      SaveStore prefs(&file);
      prefs.SetInt("coinsCount", coins);
      prefs.Commit();
    }
    SaveFile elsewhere(outside.Path());
    EXPECT_TRUE(elsewhere.Commit({{"coinsCount", SavedValue(900)}}));
  }

  fs::path Target() const { return outside / "save.db"; }

  /// The coins of the save as the next start finds it, and how it found it.
  std::pair<int, Condition> Coins() const {
    SaveFile file(folder.Path());
    return {SaveStore(&file).GetInt("coinsCount"), file.FoundCondition()};
  }
};

/// A log or journal of an older save that is no regular file is set aside alone; the index of a log, which the game
/// never reads, is left as it stands.
TEST_F(PlantedBesideTheSave, ASideFileThatTheGameCannotUseIsSetAsideAloneAndTheSaveKeepsItsCoins) {
  for (const char* side : {"save.db-journal", "save.db-wal", "save.db-shm"}) {
    const bool index = side == std::string_view("save.db-shm");
    for (const Planted planted : kEveryPlanted) {
      SCOPED_TRACE(fmt::format("{} as {}", NameOf(planted), side));
      fs::remove_all(folder / fmt::format("{}.damaged", side));
      const std::string outsideBefore = ReadFile(Target()).value();
      Plant(planted, folder / side, Target());

      const std::optional<int> found = StartInAChild(folder.Path());
      EXPECT_EQ(found, int(Condition::Sound)) << "the start hung, stopped or rolled back";
      if (!found) {
        fs::remove(folder / side);
        continue;
      }
      EXPECT_EQ(Coins(), std::pair(kSavesCoins, Condition::Sound));
      EXPECT_TRUE(StandsAsPlanted(planted, folder / (index ? side : fmt::format("{}.damaged", side)), Target()));
      EXPECT_FALSE(Stands(folder / "save.damaged-1.db"));
      if (index) {
        fs::remove_all(folder / side);
      } else {
        EXPECT_FALSE(Stands(folder / side));
      }
      EXPECT_TRUE(ReadFile(Target()) == outsideBefore) << "written through the link";
    }
  }
}

TEST_F(PlantedBesideTheSave, AJournalThatNamesAnotherFileIsNotTheSavesOwn) {
  // A journal as SQLite ends one that belongs to a transaction over several databases: the name of the file that
  // ties them together, its length, the sum of its bytes and the journal's mark.
  const fs::path named = outside / "diary.txt";
  ReplaceFile(named, "the player's own words");
  std::string journal(512, '\0');
  journal.replace(0, 8, "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
  };
  std::uint32_t sum = 0;
  for (const char byte : named.string()) sum += std::uint8_t(byte);
  journal += bigEndian(1 << 30) + named.string() + bigEndian(std::uint32_t(named.string().size())) + bigEndian(sum) +
             "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
  ReplaceFile(folder / "save.db-journal", journal);

  EXPECT_EQ(StartInAChild(folder.Path()), int(Condition::Sound));
  EXPECT_EQ(ReadFile(named), "the player's own words");
  EXPECT_EQ(ReadFile(folder / "save.db-journal.damaged"), journal);
  EXPECT_EQ(Coins(), std::pair(kSavesCoins, Condition::Sound));
}

TEST_F(PlantedBesideTheSave, WhateverStandsInPlaceOfTheSaveIsSetAsideAndTheCopyTakesItsPlace) {
  for (const Planted planted : kEveryPlanted) {
    SCOPED_TRACE(NameOf(planted) + " as save.db");
    fs::remove(folder / "save.db");
    Plant(planted, folder / "save.db", Target());

    EXPECT_EQ(StartInAChild(folder.Path()), int(Condition::RestoredFromCopy));
    EXPECT_EQ(Coins(), std::pair(kCopysCoins, Condition::RestoredFromCopy));
    EXPECT_TRUE(StandsAsPlanted(planted, folder / "save.damaged-1.db", Target()));
    EXPECT_EQ(SaveStore(std::make_unique<SaveFile>(outside.Path()).get()).GetInt("coinsCount"), 900);
    fs::remove_all(folder / "save.damaged-1.db");
    ReplaceFile(folder / "save.db", ReadFile(folder / "save.last-good.db").value());
  }
}

TEST_F(PlantedBesideTheSave, ANameForADamagedSaveThatIsTakenIsPassedOver) {
  for (const Planted planted : kEveryPlanted) {
    SCOPED_TRACE(NameOf(planted) + " as save.damaged-1.db");
    const TempFolder names;
    ReplaceFile(names / "save.db", "scribbled over");
    ReplaceFile(names / "save.db-wal", "a log");
    fs::copy_file(folder / "save.last-good.db", names / "save.last-good.db");
    Plant(planted, names / "save.damaged-1.db", Target());
    Plant(planted, names / "save.damaged-2.db-wal", Target());

    EXPECT_EQ(StartInAChild(names.Path()), int(Condition::RestoredFromCopy));
    EXPECT_TRUE(StandsAsPlanted(planted, names / "save.damaged-1.db", Target()));
    EXPECT_TRUE(StandsAsPlanted(planted, names / "save.damaged-2.db-wal", Target()));
    // Each save set aside keeps its log beside it under its own name.
    EXPECT_EQ(ReadFile(names / "save.damaged-3.db"), "scribbled over");
    EXPECT_EQ(ReadFile(names / "save.damaged-3.db-wal"), "a log");
  }
}

TEST_F(PlantedBesideTheSave, AFolderInPlaceOfTheCopyIsSetAsideAndANewCopyKept) {
  for (const Planted planted : {Planted::Folder, Planted::FullFolder}) {
    SCOPED_TRACE(NameOf(planted) + " as save.last-good.db");
    fs::remove(folder / "save.last-good.db");
    Plant(planted, folder / "save.last-good.db", Target());

    EXPECT_EQ(StartInAChild(folder.Path()), int(Condition::Sound));
    EXPECT_TRUE(StandsAsPlanted(planted, folder / "save.damaged-1.db", Target()));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "save.last-good.db")));
    fs::remove_all(folder / "save.damaged-1.db");
  }
}

} // namespace
} // namespace zestova
