#include "engine/core/files.h"
#include "support/as_player.h"
#include "support/process.h"

#include <csignal>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// The driving program beside a folder of assets whose files are links to the build's own, so that a test can spoil
/// one of them and put it back without touching the build.
class GameCopy {
public:
  GameCopy() {
    // The player, who reads the unreadable file's neighbours, must find the way in.
    fs::permissions(folder_.Path(), fs::perms::others_exec, fs::perm_options::add);
    for (const char* program : {"zestova-drive", "zestova"}) fs::copy_file(Process::Built(program), folder_ / program);
    fs::create_directory(Assets());
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(AssetFolder())) {
      const fs::path copy = Assets() / entry.path().lexically_relative(AssetFolder());
      if (entry.is_directory()) {
        fs::create_directory(copy);
      } else {
        Link(entry.path(), copy);
      }
    }
  }

  /// The driving program, or the game in its window.
  fs::path Program(std::string_view name = "zestova-drive") const { return folder_ / name; }
  fs::path Assets() const { return folder_ / "assets"; }
  void PutBack(const fs::path& asset) const {
    fs::remove_all(Assets() / asset);
    Link(AssetFolder() / asset, Assets() / asset);
  }

private:
  static void Link(const fs::path& from, const fs::path& to) {
    std::error_code otherDisk;
    fs::create_hard_link(from, to, otherDisk);
    if (otherDisk) fs::copy_file(from, to);
  }

  TempFolder folder_;
};

/// Each way to spoil a file makes it afresh, so the build's own file, linked in its place, is never written.
struct Spoil {
  std::string_view name;
  void (*apply)(const fs::path& file, const fs::path& original);
  /// The player, not root, who reads every file.
  bool asPlayer = false;
};

const std::vector<Spoil> kSpoils{
    {"missing", [](const fs::path& file, const fs::path&) { fs::remove(file); }},
    {"empty",
     [](const fs::path& file, const fs::path&) {
       fs::remove(file);
       std::ofstream{file};
     }},
    {"a folder",
     [](const fs::path& file, const fs::path&) {
       fs::remove(file);
       fs::create_directory(file);
     }},
    {"unreadable",
     [](const fs::path& file, const fs::path& original) {
       fs::remove(file);
       fs::copy_file(original, file);
       fs::permissions(file, fs::perms::none);
     },
     true},
};

/// What a start and the first level read, a few of each reader's files.
const std::vector<std::string> kFiles{"font.otf",
                                      "house-ads.json",
                                      "test-store.json",
                                      "recipes.json",
                                      "tutorials.json",
                                      "customers.json",
                                      "kitchens/6.json",
                                      "sounds/BgSounds.json",
                                      "sounds/SfxSounds.json",
                                      "sounds/CustomerSounds.json",
                                      "sounds/music/main-menu.ogg",
                                      "sounds/effects/pour.ogg",
                                      "PlistBackupFiles/restaurant-6.plist",
                                      "PlistBackupFiles/restaurant-0.plist"};
/// Their atlases, each spoiled in its index and then in all of its pages at once, as only drawing reads a page and
/// which of them a screen draws is the baker's to say. The last one's pages are drawn by no screen of these.
const std::vector<std::string> kAtlases{"loading", "title",     "ui",           "thumbnails",
                                        "chef",    "customers", "Restaurant-6", "hud"};

/// Files spoiled together, and what a fault about them names.
struct Spoiled {
  std::vector<fs::path> files;
  std::string named;
};

std::vector<Spoiled> Spoilable() {
  std::vector<Spoiled> all;
  for (const fs::path file : kFiles) all.push_back({{file}, file.stem()});
  for (const std::string& atlas : kAtlases) {
    const fs::path index = fs::path("art") / (atlas + ".json");
    all.push_back({{index}, atlas});
    if (atlas == kAtlases.back()) continue;
    Spoiled pages{{}, atlas + '.'};
    const auto read = nlohmann::json::parse(ReadFile(AssetFolder() / index).value());
    for (const auto& page : read.at("pages"))
      pages.files.push_back(fs::path("art") / page.at("file").get<std::string>());
    all.push_back(pages);
  }
  return all;
}

std::string Commands(const fs::path& shots) {
  std::string commands;
  for (const char* step : {"wait 0.5", "shot", "wait 4", "shot", "level 6 0", "wait 0.5", "shot", "wait 4", "shot"}) {
    commands += step == std::string_view("shot") ? fmt::format("shot {}\n", (shots / "shot.png").string())
                                                 : step + std::string("\n");
  }
  return commands;
}

TEST(SpoiledAssets, EachFileThatAStartAndALevelReadIsAFaultNeverACrash) {
  // A few games at a time, each on a copy of its own.
  constexpr std::size_t kAtOnce = 4;
  std::vector<GameCopy> copies(kAtOnce);
  struct Case {
    const Spoil* spoil;
    Spoiled spoiled;
  };
  std::vector<Case> cases;
  for (const Spoil& spoil : kSpoils) {
    for (const Spoiled& spoiled : Spoilable()) cases.push_back({&spoil, spoiled});
  }

  for (std::size_t first = 0; first < cases.size(); first += kAtOnce) {
    struct Running {
      const Case* spoiling;
      const GameCopy* copy;
      TempFolder data;
      std::unique_ptr<Process> game;
    };
    std::vector<std::unique_ptr<Running>> round;
    for (std::size_t i = first; i < std::min(first + kAtOnce, cases.size()); ++i) {
      const Case& spoiling = cases[i];
      const GameCopy& copy = copies[i - first];
      for (const fs::path& file : spoiling.spoiled.files)
        spoiling.spoil->apply(copy.Assets() / file, AssetFolder() / file);
      auto running = std::make_unique<Running>(&spoiling, &copy);
      std::vector<std::string> command;
      if (spoiling.spoil->asPlayer) {
        as_player::Give(running->data.Path());
        command = as_player::Command();
      }
      command.insert(command.end(), {copy.Program(), "--data-dir", running->data.Path()});
      running->game = std::make_unique<Process>(command, Commands(running->data.Path()));
      round.push_back(std::move(running));
    }
    for (const auto& running : round) {
      const Case& spoiling = *running->spoiling;
      SCOPED_TRACE(fmt::format("{} {}", spoiling.spoiled.files.front().string(), spoiling.spoil->name));
      const int code = running->game->Finish();
      for (const fs::path& file : spoiling.spoiled.files) running->copy->PutBack(file);
      EXPECT_EQ(code, 0) << running->game->Errors();
      std::vector<nlohmann::json> replies;
      std::istringstream lines(running->game->Output());
      for (std::string line; std::getline(lines, line);) replies.push_back(nlohmann::json::parse(line, nullptr, false));
      if (replies.size() != 9) {
        ADD_FAILURE() << "the game answered " << replies.size() << " of 9 commands";
        continue;
      }
      // A fault names the file, or the sound or the atlas that it holds.
      const std::string faults = replies.back().value("faults", nlohmann::json::array()).dump();
      EXPECT_NE(faults.find(spoiling.spoiled.named), std::string::npos) << faults;
    }
  }
}

TEST(SpoiledAssets, TheWindowOpensUnderTheSystemsIconWhenItsOwnCannotBeUsed) {
  const GameCopy copy;
  for (const Spoil& spoil : kSpoils) {
    SCOPED_TRACE(spoil.name);
    const TempFolder data;
    spoil.apply(copy.Assets() / "icon.svg", AssetFolder() / "icon.svg");
    std::vector<std::string> command{"SDL_VIDEODRIVER=dummy"};
    if (spoil.asPlayer) {
      as_player::Give(data.Path());
      command = as_player::Command();
      command.insert(command.begin(), "SDL_VIDEODRIVER=dummy");
    }
    command.insert(command.end(), {copy.Program("zestova"), "--verbose", "--data-dir", data.Path()});
    Process game(command);
    EXPECT_TRUE(Eventually([&] { return game.Errors().find("icon.svg") != std::string::npos; })) << game.Errors();
    game.Send(SIGTERM);
    EXPECT_EQ(game.Finish(), EXIT_SUCCESS) << game.Errors();
    copy.PutBack("icon.svg");
  }
}

} // namespace
} // namespace zestova
