/*
 * Installs the built game into a temporary folder and checks the result as a player's system would
 * meet it. The files are looked at first, then the installed program is started and asked to quit.
 */
#include "engine/core/files.h"
#include "support/process.h"

#include <csignal>
#include <gmock/gmock.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

TEST(Install, GivesAWholeGameThatStartsFromAnyFolder) {
  const TempFolder folder, data;
  // The space in the name puts the quoting of the Exec line to the test.
  const fs::path prefix = folder / "my games";
  // Naming the component leaves the manifest of a real installation alone.
  Process install({"cmake", "--install", Process::Built("."), "--component", "game", "--prefix", prefix, "--strip"});
  ASSERT_EQ(install.Finish(), EXIT_SUCCESS) << install.Errors();

  for (const auto& asset : fs::recursive_directory_iterator(AssetFolder())) {
    // Each asset is looked up under the same relative path that it has in the source folder.
    EXPECT_TRUE(fs::exists(prefix / "share/games/zestova" / asset.path().lexically_relative(AssetFolder()))) << asset;
  }
  EXPECT_FALSE(fs::exists(prefix / "share/zestova")) << "under ~/.local that is the folder of the save";
  EXPECT_TRUE(fs::exists(prefix / "share/icons/hicolor/scalable/apps/zestova.svg"));
  const std::string program = prefix / "bin/zestova";
  EXPECT_THAT(ReadFile(prefix / "share/applications/zestova.desktop").value_or(""),
              testing::HasSubstr("Exec=\"" + program + '"'));
  Process catalogue(
      {"appstreamcli", "validate", "--no-net", prefix / "share/metainfo/com.zestova.kitchen.metainfo.xml"});
  EXPECT_EQ(catalogue.Finish(), EXIT_SUCCESS) << catalogue.Output() << catalogue.Errors();
  Process sections({"readelf", "--section-headers", "--wide", program});
  ASSERT_EQ(sections.Finish(), EXIT_SUCCESS) << sections.Errors();
  EXPECT_THAT(sections.Output(), testing::Not(testing::HasSubstr(".symtab"))) << "the program is stripped";

  // Starting in the root folder shows that the program finds its assets without help from the
  // current folder.
  Process game({"SDL_VIDEODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0", "env", "--chdir=/", program, "--data-dir",
                data.Path(), "--screen", "LevelsLayer"});
  // An error message ends the wait as well, so a failed start is reported by the checks below
  // rather than by a long wait.
  EXPECT_TRUE(Eventually([&] { return fs::exists(data / "save.db") || !game.Errors().empty(); }));
  game.Send(SIGTERM);
  EXPECT_EQ(game.Finish(), EXIT_SUCCESS);
  EXPECT_EQ(game.Errors(), "");
}

} // namespace
} // namespace zestova
