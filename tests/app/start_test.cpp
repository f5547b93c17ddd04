/*
 * Starts the built programs zestova and zestova-drive as child processes with one bad setup after
 * another and checks how they give up. A table pairs a command with a piece of the complaint it
 * must cause, and one loop judges the rows alike: a failing exit code, one line of errors and no
 * data folder.
 */
#include "engine/core/files.h"
#include "engine/save/save_file.h"
#include "support/process.h"

#include <gmock/gmock.h>

namespace zestova {
namespace {

using testing::HasSubstr;

TEST(Start, BadInputGivesOneLineAndChangesNothing) {
  const TempFolder folder, taken;
  // Keeps the folder in use for the whole test, so that the last row meets a save that is already
  // open.
  const SaveFile firstCopy(taken.Path());
  const std::string data = folder / "data";
  ReplaceFile(folder / "broken.json", "{\n  \"adSdkKey\": \"secret\n}");
  ReplaceFile(folder / "number.json", "{\n\n  \"clockCheckUrl\": 5\n}");
  const std::string game = Process::Built("zestova"), drive = Process::Built("zestova-drive");

  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{game, "--data-dir", data, "--fast"}, "--fast"},
      {{game, "--data-dir", data, "--size", "0x720"}, "1280x720"},
      {{game, "--data-dir", data, "--config", folder / "absent.json"}, "absent.json is missing"},
      {{game, "--data-dir", data, "--config", folder / "broken.json"}, "broken.json, line 2"},
      {{drive, "--data-dir", data, "--config", folder / "number.json"}, "line 3: \"clockCheckUrl\" must be a text"},
      {{game, "--data-dir", data}, "graphical desktop"},
      {{"env", "-uXDG_RUNTIME_DIR", game, "--data-dir", data}, "graphical desktop"},
      {{game, "--data-dir", data, "--screen", "Cellar"}, "no screen \"Cellar\""},
      {{drive, "--data-dir", data, "--screen", "Cellar"}, "LevelsLayer"},
      {{drive, "--data-dir", data, "--date", "tomorrow"}, "--date"},
      {{drive, "--data-dir", folder / "broken.json/data"}, "cannot save in"},
      {{drive, "--data-dir", taken.Path()}, "already running"},
  };
  for (const auto& [command, complaint] : cases) {
    SCOPED_TRACE(complaint);
    Process process(command);
    EXPECT_EQ(process.Finish(), EXIT_FAILURE);
    EXPECT_THAT(process.Errors(), AllOf(HasSubstr(complaint), Not(HasSubstr("secret"))));
    EXPECT_EQ(std::ranges::count(process.Errors(), '\n'), 1) << process.Errors();
    EXPECT_FALSE(std::filesystem::exists(data));
  }
}

} // namespace
} // namespace zestova
