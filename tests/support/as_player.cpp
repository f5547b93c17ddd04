/*
 * Changes the owner of files and runs work in a forked child under user id 65534, with the result
 * sent back through a pipe. All of it turns on Root(): for other users the ownership functions do
 * nothing, Command is empty and Run's child keeps the user it has.
 */
#include "support/as_player.h"

#include "support/process.h"

#include <cerrno>
#include <cstring>
#include <fmt/format.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova::as_player {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kPlayer = 65534;
constexpr gid_t kPlayersGroup = 65534;

bool Root() {
  return geteuid() == 0;
}

} // namespace

std::string OtherUserRefusal() {
  return Root() ? "" : "only root can give a file to another user";
}

void Give(const fs::path& folder) {
  if (!Root()) return;
  // The way down to the folder, a test's own temporary folder among it, must let the player through.
  for (fs::path step = folder; step != step.parent_path(); step = step.parent_path())
    if (const fs::perms perms = fs::status(step).permissions(); (perms & fs::perms::others_exec) == fs::perms::none)
      fs::permissions(step, fs::perms::others_exec, fs::perm_options::add);
  if (chown(folder.c_str(), kPlayer, kPlayersGroup) != 0) throw std::runtime_error("cannot give " + folder.string());
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
    lchown(entry.path().c_str(), kPlayer, kPlayersGroup);
}

void GiveAway(const fs::path& file) {
  if (Root() && lchown(file.c_str(), 0, 0) != 0) throw std::runtime_error("cannot give away " + file.string());
}

std::string Run(const std::function<std::string()>& work) {
  int pipe_[2];
  if (pipe(pipe_) != 0) throw std::runtime_error("cannot make a pipe");
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_[0]);
    // The groups go first and the user last, since without root's user id the groups could no
    // longer be changed. Setting the real, effective and saved ids leaves no way back to root.
    if (Root() && (setgroups(0, nullptr) != 0 || setresgid(kPlayersGroup, kPlayersGroup, kPlayersGroup) != 0 ||
                   setresuid(kPlayer, kPlayer, kPlayer) != 0))
      _exit(120);
    std::string said;
    try {
      said = work();
    } catch (const std::exception& error) {
      said = fmt::format("threw: {}", error.what());
    }
    // One write may take only a part of the text, so the rest is offered again.
    for (std::size_t done = 0; done < said.size();) {
      const ssize_t wrote = write(pipe_[1], said.data() + done, said.size() - done);
      if (wrote <= 0) _exit(121);
      done += std::size_t(wrote);
    }
    // _exit leaves out the exit handlers and buffered output that the child copied from the test
    // program.
    _exit(0);
  }
  // While the parent held a writing end open, read would never report the end of the data.
  close(pipe_[1]);
  std::string said;
  char buffer[4096];
  // Reads to the end before waitpid: a child with more to say than the pipe holds would otherwise
  // block in write while the parent waits for it.
  for (ssize_t got; (got = read(pipe_[0], buffer, sizeof buffer)) > 0;) said.append(buffer, std::size_t(got));
  close(pipe_[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return said;
  return WIFEXITED(status) ? fmt::format("the player's process exited with {}", WEXITSTATUS(status))
                           : fmt::format("the player's process was ended by signal {}", WTERMSIG(status));
}

std::vector<std::string> Command() {
  if (!Root()) return {};
  return {"setpriv", fmt::format("--reuid={}", kPlayer), fmt::format("--regid={}", kPlayersGroup), "--clear-groups",
          "--"};
}

std::string GameRefusal() {
  const std::string game = Process::Built("zestova-drive"), assets = Process::Built("assets");
  return Run([&]() -> std::string {
    // access goes by the real user id, which Run changes too; for a folder X_OK means leave to
    // enter it.
    for (const std::string& needed : {game, assets})
      if (access(needed.c_str(), R_OK | X_OK) != 0)
        return fmt::format("the player's own user cannot reach {} ({})", needed, std::strerror(errno));
    return "";
  });
}

} // namespace zestova::as_player
