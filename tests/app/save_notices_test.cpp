/*
 * Plays through damaged saves and failing writes, and checks which notices the player sees and for
 * how long. The tests end the game in two ways: Quit closes it in order, while Kill stands for a
 * sudden end, after which just what was already written counts.
 */
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/full_disk.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct SaveTrouble : Journey {};

TEST_F(SaveTrouble, ThePlayerIsToldOfADamagedSaveOnce) {
  Prefs().SetInt("mark", 7);
  Launch();
  // This visit leaves a good copy behind, from which the damaged save can be restored.
  Quit();
  ReplaceFile(DataFolder() / "save.db", "scribbled over");

  OpenEmptyScreen();
  // The old value shows that the copy was read and not a new game begun.
  EXPECT_EQ(Prefs().GetInt("mark"), 7);
  Tap("SaveRestored/Body/OkBtn");
  WaitUntilGone("SaveRestored");

  Restart();
  OpenEmptyScreen();
  EXPECT_FALSE(Shown("SaveRestored"));
}

TEST_F(SaveTrouble, TheNoticeOfADamagedSaveIsOwedUntilThePlayerHasSeenIt) {
  // The notice, and what is damaged for it.
  const std::pair<const char*, std::vector<const char*>> cases[] = {{"SaveRestored", {"save.db"}},
                                                                    {"SaveLost", {"save.db", "save.last-good.db"}}};
  // With just the save damaged the copy steps in; with both damaged nothing is left to restore.
  for (const auto& [notice, damaged] : cases) {
    SCOPED_TRACE(notice);
    Prefs().SetInt("mark", 7);
    Launch();
    Quit();
    for (const char* file : damaged) ReplaceFile(DataFolder() / file, "scribbled over");

    OpenEmptyScreen();
    EXPECT_TRUE(Shown(notice));
    Kill();
    OpenEmptyScreen();
    EXPECT_TRUE(Shown(notice)) << "after an end with the notice unseen";
    Restart();
    OpenEmptyScreen();
    Tap(std::string(notice) + "/Body/OkBtn");
    // The sudden end comes right after the tap, so the notice must be settled without an orderly
    // quit.
    Kill();
    OpenEmptyScreen();
    EXPECT_FALSE(Shown(notice)) << "after it was seen";
    Quit();
  }
}

TEST_F(SaveTrouble, TheNoticeOfACopyThatCouldNotBeReadSaysWhereItIsKeptUntilSeen) {
  // The notice is set up by its stored keys alone, with no damaged files needed.
  Prefs().SetInt(SaveFile::kNoticeOwed, int(SaveFile::Condition::CopyUnreadable));
  Prefs().SetString(SaveFile::kCopyKeptAs, "save.unreadable-2.db");
  OpenEmptyScreen();
  EXPECT_TRUE(Shown("Nor could the copy from your last visit, so this is a new game. That copy is kept as "
                    "save.unreadable-2.db in the game's data folder, beside the damaged file."));
  Tap("SaveLost/Body/OkBtn");
  WaitUntilGone("SaveLost");
  EXPECT_FALSE(Prefs().Has(SaveFile::kNoticeOwed));
  EXPECT_FALSE(Prefs().Has(SaveFile::kCopyKeptAs));
}

TEST_F(SaveTrouble, AFailedWriteIsToldOnceAndTriedAgain) {
  OpenEmptyScreen();
  {
    // The disk is full until the end of this block, so the write of the mark fails while the
    // notice is up.
    const FullDisk full;
    Prefs().SetInt("mark", 7);
    Tap("SaveFailing/Body/OkBtn");
    Wait(1);
  }
  EXPECT_FALSE(Shown("SaveFailing"));
  // With room on the disk again, this frame gives the game its chance to repeat the write before
  // the sudden end.
  Frame();
  Kill();
  EXPECT_EQ(Prefs().GetInt("mark"), 7);
}

} // namespace
} // namespace zestova
