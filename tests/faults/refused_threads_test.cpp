#include "engine/core/files.h"
#include "engine/draw/pixels.h"
#include "engine/save/save_image.h"
#include "support/as_player.h"
#include "support/drive_session.h"
#include "support/loopback_server.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string FlatList(const std::map<std::string, std::string>& entries) {
  std::string text = "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>";
  for (const auto& [key, value] : entries) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
  return text + "</dict></plist>";
}

/// A publisher's server with a new list for every restaurant and one ad with its picture.
void ServeEverything(LoopbackServer& server) {
  std::map<std::string, std::string> directory{{"55", server.Serve("/info", FlatList({{"6-Hambur", "V1"}}))}};
  std::map<std::string, std::string> restaurant;
  for (int level = 1; level <= 30; ++level) {
    restaurant[fmt::format("DataL{}", level)] = "T=777+ET=5+M=m+K=2";
    restaurant[fmt::format("Data2L{}", level)] = "T=888";
  }
  for (int item = 1; item <= 6; ++item) restaurant[fmt::format("kUpg_{}", item)] = "11,22";
  for (int item = 1; item <= 4; ++item) restaurant[fmt::format("ppUpg_{}", item)] = "3,4";
  for (int id = 0; id < 9; ++id)
    directory[std::to_string(57 + id)] = server.Serve(fmt::format("/r{}", id), FlatList(restaurant));
  server.Serve("/directory", FlatList(directory));

  server.Serve("/ads", fmt::format("<plist><dict><key>AllowCustomAd</key><true/><key>0</key><dict>"
                                   "<key>AdVersion</key><real>1</real><key>AdSSLink</key><string>{}</string>"
                                   "<key>AdAppLink</key><string>https://games.example/0</string></dict></dict></plist>",
                                   server.Serve("/picture", EncodeJpeg(Pixels(32, 18)))));
  server.Serve("/index",
               fmt::format("<plist><dict><key>10</key><string>{}</string></dict></plist>", server.Url("/ads")));
}

/// A player under a limit of processes that their others already use up: the game can make no thread at all. The work
/// that it does aside, writing the lists and the ad that came and reading the ad's picture, is done in place instead.
TEST(DownloadsWithoutAThread, TheStartStillOpensTheMenuAndKeepsWhatCame) {
  if (const std::string refusal = as_player::GameRefusal(); !refusal.empty()) GTEST_SKIP() << refusal;
  LoopbackServer server;
  ServeEverything(server);
  const TempFolder data, settings;
  const nlohmann::json config{{"directoryListUrl", server.Url("/directory")},
                              {"crossPromotionUrl", server.Url("/index")}};
  ASSERT_TRUE(ReplaceFile(settings / "config.json", config.dump()));
  as_player::Give(data.Path());
  as_player::Give(settings.Path());

  std::vector<std::string> before = as_player::Command();
  // The leak checker stops the world with a thread of its own.
  before.insert(before.end(), {"env", "ASAN_OPTIONS=detect_leaks=0", "prlimit", "--nproc=1", "--"});
  DriveSession game(data.Path(), before, {"--config", (settings / "config.json").string()});
  const std::string menu = game.Say("wait 12\nlook");
  EXPECT_THAT(menu, HasSubstr("Canvas/Menu/Buttons/PlayBtn"));
  EXPECT_THAT(menu, HasSubstr("\"faults\":[]"));
  EXPECT_THAT(game.Say("get PlistVersionR6"), HasSubstr("\"value\":\"V1\""));
  EXPECT_EQ(game.Quit(), EXIT_SUCCESS) << game.Errors();
  for (const char* kept : {"6GDF.pld", "CustomAdData.cad", "CustomAds/Ad0.jpg"}) {
    EXPECT_TRUE(fs::is_regular_file(data / kept)) << kept;
  }
  // The save's syncs, too, are done in place.
  const std::optional<std::string> save = ReadFile(data / "save.db");
  ASSERT_TRUE(save);
  EXPECT_EQ(ReadSaveImage(*save).values.at("PlistVersionR6"), SavedValue(std::string("V1")));
}

} // namespace
} // namespace zestova
