#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace zestova {

/// The player's own user, for the tests of files that the player cannot read or write. CI runs as root, and root reads
/// and writes any file whatever its mode or owner, so there such a test runs its game as the system's unprivileged
/// user, `nobody`. Run by a player, the tests are that player already.
namespace as_player {

/// Empty when a test can make a file of another user's, or why it cannot: only root can give a file away.
std::string OtherUserRefusal();

/// Gives the folder and all that is in it to the player, as their own data folder is, and lets the player reach it.
void Give(const std::filesystem::path& folder);
/// Gives the file to a user that is not the player (root, or the player themselves when there is no other).
void GiveAway(const std::filesystem::path& file);

/// Runs `work` in a child process as the player, and hands back what it returned; or, when the child ended otherwise,
/// a line that says how.
std::string Run(const std::function<std::string()>& work);

/// The words that begin a Process's command to run it as the player; none when the tests are the player already.
std::vector<std::string> Command();
/// Empty when the player can run the built game, or why not: a build in a folder that only root may enter, such as a
/// clone in root's home, is out of the player's reach.
std::string GameRefusal();

} // namespace as_player
} // namespace zestova
