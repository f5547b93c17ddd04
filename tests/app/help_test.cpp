/*
 * Checks the help text from two sides: that it names the options the parser knows, and that the
 * play script prints it without setting anything up.
 */
#include "app/help.h"
#include "app/options.h"
#include "engine/core/files.h"
#include "support/process.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Help, NamesEveryOptionThatTheGameTakes) {
  CLI::App program;
  std::vector<std::string> words{"zestova", "--data-dir", "/nowhere"};
  // The parser takes writable C strings, so these pointers lead into the words above, which must
  // stay unchanged while they are in use.
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  ASSERT_TRUE(ParseOptions(program, int(arguments.size()), arguments.data()));
  for (const CLI::Option* option : program.get_options()) EXPECT_THAT(GameHelp(), HasSubstr(option->get_name()));
}

// On a fresh clone nothing is installed or built yet: ./play answers --help without a package tool or a build tool.
TEST(Help, PlayAnswersAtOnceWithTheGamesOwnHelp) {
  const TempFolder tools;
  for (const char* tool : {"apt-get", "sudo", "dpkg-query", "cmake", "ninja"}) {
    // Each of these scripts leaves a file named "ran" beside itself and fails, so a call to a tool
    // is noticed even if its error is swallowed.
    ReplaceFile(tools / tool, "#!/bin/sh\ntouch \"$(dirname \"$0\")/ran\"\nexit 1\n");
    fs::permissions(tools / tool, fs::perms::owner_all);
  }
  Process game({Process::Built("zestova"), "--help"});
  ASSERT_EQ(game.Finish(), EXIT_SUCCESS);
  std::string help = game.Output();
  // The 7 is the length of "zestova": the script's help differs from the game's in the name of the
  // command.
  help.replace(help.find("zestova [OPTIONS]"), 7, "./play");

  for (const char* asking : {"--help", "-h"}) {
    SCOPED_TRACE(asking);
    // The folder of false tools comes first in PATH and hides the real ones.
    Process play({"PATH=" + tools.Path().string() + ":/usr/bin:/bin", "sh", ZESTOVA_SOURCE_FOLDER "/play", "--size",
                  "640x360", asking});
    EXPECT_EQ(play.Finish(), EXIT_SUCCESS);
    EXPECT_THAT(play.Output(), testing::StartsWith(help));
    EXPECT_THAT(play.Output(), HasSubstr("XDG_DATA_HOME"));
    EXPECT_EQ(play.Errors(), "");
  }
  EXPECT_FALSE(fs::exists(tools / "ran"));
}

} // namespace
} // namespace zestova
