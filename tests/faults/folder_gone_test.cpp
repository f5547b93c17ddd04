#include "engine/save/save_file.h"
#include "support/drive_session.h"
#include "support/temp_folder.h"

#include <functional>
#include <gmock/gmock.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The data folder is moved or linked while the real game runs. Only what leaves no folder at its path loses the
/// progress after it, and then the quit says so in one line and fails; the game never makes the folder again. A
/// folder that stands there again, made afresh or swapped in, is where the save goes, whole.
TEST(FolderGone, AQuitAfterTheFolderWentSaysSoAndFailsButALinkOrASwapIsNoFault) {
  const struct {
    const char* what;
    std::function<void(const fs::path& folder, const fs::path& elsewhere)> change;
    bool lost;
  } cases[] = {
      {"removed", [](const fs::path& folder, const fs::path&) { fs::remove_all(folder); }, true},
      {"renamed", [](const fs::path& folder, const fs::path& elsewhere) { fs::rename(folder, elsewhere / "moved"); },
       true},
      {"renamed, and an empty folder made in its place",
       [](const fs::path& folder, const fs::path& elsewhere) {
         fs::rename(folder, elsewhere / "moved");
         fs::create_directory(folder);
       },
       false},
      {"left, but its save removed", [](const fs::path& folder, const fs::path&) { fs::remove(folder / "save.db"); },
       false},
      {"left, but a folder put in place of its save",
       [](const fs::path& folder, const fs::path&) {
         fs::remove(folder / "save.db");
         fs::create_directories(folder / "save.db/kept");
       },
       false},
      {"given a second hard link by a backup",
       [](const fs::path& folder, const fs::path& elsewhere) {
         ASSERT_EQ(link((folder / "save.db").c_str(), (elsewhere / "backup.db").c_str()), 0);
       },
       false},
      {"swapped for a copy by the player's own program",
       [](const fs::path& folder, const fs::path& elsewhere) {
         fs::copy(folder, elsewhere / "copy", fs::copy_options::recursive);
         fs::rename(folder, elsewhere / "old");
         fs::rename(elsewhere / "copy", folder);
       },
       false},
  };
  for (const auto& [what, change, lost] : cases) {
    SCOPED_TRACE(what);
    const TempFolder home, elsewhere;
    const fs::path folder = home / "data";
    DriveSession drive(folder);
    EXPECT_THAT(drive.Say("set coinsCount 300"), HasSubstr("\"ok\":true"));
    change(folder, elsewhere.Path());
    drive.Say("set coinsCount 400");
    if (lost) {
      EXPECT_EQ(drive.Quit(), EXIT_FAILURE);
      EXPECT_EQ(drive.Errors(), "zestova: The game could not save your latest progress in " + folder.string() +
                                    " (the data folder is gone or was moved), so it is lost.\n");
      EXPECT_FALSE(fs::exists(folder)) << "made again";
    } else {
      EXPECT_EQ(drive.Quit(), EXIT_SUCCESS);
      EXPECT_EQ(drive.Errors(), "");
      SaveFile save(folder);
      EXPECT_EQ(SaveStore(&save).GetInt("coinsCount"), 400);
    }
  }
}

} // namespace
} // namespace zestova
