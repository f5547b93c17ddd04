/*
 * Runs the driving program as a separate process on a data folder, feeds it commands as text and
 * reads its answers back line by line. Answers are matched to commands by position alone, so the
 * order in which commands are sent and lines are read must change together. StartGame reports
 * whatever a start made of the folder, even a failed one, while the visits of real play throw when
 * the game fails. Their save files are kept in memory, to be laid into other folders.
 */
#include "support/game_start.h"

#include "engine/core/files.h"
#include "support/as_player.h"
#include "support/process.h"
#include "support/temp_folder.h"

#include <condition_variable>
#include <csignal>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

namespace zestova {

namespace fs = std::filesystem;

std::string ReadEarned() {
  std::string commands;
  for (const std::string& key : kEarnedKeys) commands += "get " + key + "\n";
  return commands;
}

// The first answer line belongs to the wait, the second to the look, then comes one for each
// earned key, and the rest belong to `then`.
Found StartGame(const fs::path& folder, bool asPlayer, const std::string& then) {
  std::vector<std::string> command = asPlayer ? as_player::Command() : std::vector<std::string>{};
  command.insert(command.end(), {Process::Built("zestova-drive"), "--data-dir", folder.string()});
  Process game(command, "wait 1\nlook\n" + ReadEarned() + then);
  Found found;
  // A start that hangs, on a pipe say, is ended as the player would end it.
  std::mutex mutex;
  std::condition_variable over;
  bool ended = false;
  std::thread patience([&] {
    std::unique_lock lock(mutex);
    // Gives false only when 30 seconds pass with `ended` still unset, and only then is the game
    // killed.
    if (!over.wait_for(lock, std::chrono::seconds(30), [&] { return ended; })) game.Send(SIGKILL);
  });
  found.exit = game.Finish();
  {
    // Setting the flag under the lock keeps the change from falling between the other thread's
    // check and its sleep, where the notification would be lost.
    const std::lock_guard lock(mutex);
    ended = true;
  }
  over.notify_one();
  patience.join();
  found.errors = game.Errors();
  std::istringstream lines(game.Output());
  std::string line;
  found.started = bool(std::getline(lines, line));
  if (std::getline(lines, line)) {
    const nlohmann::json look = nlohmann::json::parse(line, nullptr, false);
    // A notice is a popup of the run's own with an OK button.
    for (const nlohmann::json& object : look.value("objects", nlohmann::json::array())) {
      const std::string path = object.value("path", "");
      // Cuts off the 8 characters of the prefix and the 11 of the suffix:
      // "RunLong/Offer/Body/OkBtn" gives "Offer".
      if (path.starts_with("RunLong/") && path.ends_with("/Body/OkBtn"))
        found.notices.insert(path.substr(8, path.size() - 8 - 11));
    }
  }
  std::size_t key = 0;
  // The count is tested before a line is read, so the first answer to `then` is not swallowed
  // here.
  while (key < kEarnedKeys.size() && std::getline(lines, line)) {
    const nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
    found.earned[kEarnedKeys[key++]] = answer.is_object() ? answer.value("value", nlohmann::json()).dump() : "?";
  }
  while (std::getline(lines, line)) found.then.push_back(line);
  return found;
}

namespace {

/// Plays a level in the folder's game and quits: what it then holds.
std::pair<Earned, std::map<std::string, std::string>> Visit(const fs::path& folder, int level) {
  Process game({Process::Built("zestova-drive"), "--data-dir", folder.string()},
               "level 0 " + std::to_string(level) + "\nautoplay\nwait 1\n" + ReadEarned());
  if (game.Finish() != 0) throw std::runtime_error("a visit of real play failed: " + game.Errors());
  Earned earned;
  std::istringstream lines(game.Output());
  std::vector<std::string> answers;
  for (std::string line; std::getline(lines, line);) answers.push_back(line);
  // Counted from the end, whatever number of lines the earlier commands print: of 5 answers with 2
  // keys, those at 3 and 4 are read.
  for (std::size_t key = 0; key < kEarnedKeys.size(); ++key)
    earned[kEarnedKeys[key]] =
        nlohmann::json::parse(answers.at(answers.size() - kEarnedKeys.size() + key)).at("value").dump();
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("save"))
      files[entry.path().filename().string()] = ReadFile(entry.path()).value();
  return {earned, files};
}

} // namespace

const Visits& Visits::Played() {
  // Both visits share one folder, so the second plays on from the first one's save.
  static const Visits visits = [] {
    const TempFolder folder;
    Visits played;
    std::tie(played.first, played.afterFirst) = Visit(folder.Path(), 0);
    std::tie(played.second, played.afterSecond) = Visit(folder.Path(), 1);
    return played;
  }();
  return visits;
}

// Files in the folder under names that are not in the map are left as they are.
void Visits::Lay(const std::map<std::string, std::string>& files, const fs::path& folder) {
  for (const auto& [name, bytes] : files) ReplaceFile(folder / name, bytes);
}

} // namespace zestova
