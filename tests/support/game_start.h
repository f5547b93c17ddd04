#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zestova {

/// The coins and the wins: what a player earns in a level, read back through the game.
inline const std::vector<std::string> kEarnedKeys{"coinsCount", "AC_LevelsWon"};
/// Each key's value as the driver gives it in JSON, "null" when absent.
using Earned = std::map<std::string, std::string>;

/// What a start of the real game made of a data folder.
struct Found {
  /// The game answered its commands, rather than stopping at its start.
  bool started = false;
  int exit = 0;
  std::string errors;
  Earned earned;
  /// The names of the notices shown a second into the start.
  std::set<std::string> notices;
  /// The answers to `then`'s commands, a line each.
  std::vector<std::string> then;
};

/// Starts the driving program on the folder, as the player when asked, lets a second pass, reads the notices and
/// kEarnedKeys, runs `then` (commands, a line each) and quits.
Found StartGame(const std::filesystem::path& folder, bool asPlayer, const std::string& then = "");
/// The commands that read kEarnedKeys.
std::string ReadEarned();

/// Two visits of real play in a folder, each a level won and quit: after the first, the save holds `first`; after
/// the second, `second`, and the last good copy holds `first`. The save's files after each, to lay in any folder.
struct Visits {
  Earned first, second;
  std::map<std::string, std::string> afterFirst, afterSecond;

  /// Played once for the whole run of the tests.
  static const Visits& Played();
  /// Writes those files into the folder.
  static void Lay(const std::map<std::string, std::string>& files, const std::filesystem::path& folder);
};

} // namespace zestova
