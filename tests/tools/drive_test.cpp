/*
 * Runs the built driving program as a child process, feeds it commands as lines of text and parses
 * each line of its output as one JSON reply. Runs that are given the same folder share a save,
 * while `{}` makes a fresh temporary folder for a single run.
 */
#include "engine/core/files.h"
#include "engine/draw/pixels.h"
#include "support/process.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using nlohmann::json;

std::vector<json> Replies(const TempFolder& data, const std::string& commands) {
  Process driver({Process::Built("zestova-drive"), "--data-dir", data.Path(), "--size", "640x360"}, commands);
  EXPECT_EQ(driver.Finish(), EXIT_SUCCESS) << driver.Errors();
  std::vector<json> replies;
  std::istringstream lines(driver.Output());
  for (std::string line; std::getline(lines, line);) replies.push_back(json::parse(line));
  return replies;
}

TEST(DriveProgram, ValuesKeepTheirKindFromOneRunToTheNext) {
  const TempFolder data;
  Replies(data, "set a 3\nset b 0.1\nset c \"two words\"\n");
  const std::vector<json> replies = Replies(data, "get a\nget b\nget c\nget d\n");
  json values;
  for (const json& reply : replies) values.push_back(reply.at("value"));
  // Compared as text, so that 3 and 3.0 would differ. The key d was never set, hence the null.
  EXPECT_EQ(values.dump(), R"([3,0.1,"two words",null])");
}

TEST(DriveProgram, ABadCommandIsAnErrorAndTheGameGoesOn) {
  // Ten commands fail, and a good one at the end shows that the game still answers. 4294967296 is
  // 2^32, one more than 32 bits can hold, and the byte 0xff occurs in no valid UTF-8.
  const std::vector<json> replies =
      Replies({}, "dance\nwait\nwait -1\nwait nan\ntap 1\ntap 1 2 3\nset a [1]\nset a 4294967296\nopen \xff\n"
                  "shot /no/such/folder.png\nwait 0.1\n");
  ASSERT_EQ(replies.size(), 11u);
  for (const json& reply : replies) {
    // The loop goes by reference, so comparing addresses picks out the last reply, the only one
    // that must succeed.
    EXPECT_EQ(reply.at("ok"), &reply == &replies.back()) << reply;
    EXPECT_NE(reply.at("ok"), reply.contains("error"));
    EXPECT_EQ(reply.at("screen"), "Boot");
    EXPECT_EQ(reply.at("faults"), json::array());
  }
}

TEST(DriveProgram, TheSameCommandsGiveTheSameRepliesAndAPicture) {
  const TempFolder shots;
  const std::string commands = "wait 0.5\nlook\nshot " + (shots / "a shot.png").string() + "\n";
  const std::vector<json> replies = Replies({}, commands);
  EXPECT_FALSE(replies.at(1).at("objects").empty());
  // The second run starts from another empty folder, so equal replies show that nothing hangs on
  // the clock or on an earlier save.
  EXPECT_EQ(Replies({}, commands), replies);
  EXPECT_EQ(DecodePicture(ReadFile(shots / "a shot.png").value(), 640).value().height, 360);
}

TEST(DriveProgram, PlaysALevelThatExists) {
  const std::vector<json> replies = Replies({}, "autoplay\nlevel 6 20\nlevel 6 0\nautoplay\nget r6l0\n");
  EXPECT_EQ(replies.at(0).at("error"), "no level is open");
  EXPECT_EQ(replies.at(1).at("error"), "restaurant 6 has no level 20");
  const json& played = replies.at(3);
  EXPECT_EQ(played.at("won"), true);
  // The stars that the player reports must be those that the save holds for the level.
  EXPECT_EQ(played.at("stars"), replies.at(4).at("value"));
  EXPECT_GT(played.at("coins"), 0);
  EXPECT_GT(played.at("seconds"), 10);
}

} // namespace
} // namespace zestova
