#include "engine/core/files.h"
#include "support/full_disk.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct SaveTrouble : Journey {};

TEST_F(SaveTrouble, ThePlayerIsToldOfADamagedSaveOnce) {
  Prefs().SetInt("mark", 7);
  Launch();
  Quit();
  ReplaceFile(DataFolder() / "save.db", "scribbled over");

  OpenEmptyScreen();
  EXPECT_EQ(Prefs().GetInt("mark"), 7);
  Tap("SaveRestored/Body/OkBtn");
  WaitUntilGone("SaveRestored");

  Restart();
  OpenEmptyScreen();
  EXPECT_FALSE(Shown("SaveRestored"));
}

TEST_F(SaveTrouble, AFailedWriteIsToldOnceAndTriedAgain) {
  OpenEmptyScreen();
  {
    const FullDisk full;
    Prefs().SetInt("mark", 7);
    Tap("SaveFailing/Body/OkBtn");
    Wait(1);
  }
  EXPECT_FALSE(Shown("SaveFailing"));
  Frame();
  Kill();
  EXPECT_EQ(Prefs().GetInt("mark"), 7);
}

} // namespace
} // namespace zestova
