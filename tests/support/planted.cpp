/*
 * Puts an unusual thing where a file is expected, tells whether it is still there untouched, and
 * tries out a save folder in a child process. Plant and StandsAsPlanted mirror each other case by
 * case, so their texts and names must agree, and both need the same target for a link.
 */
#include "support/planted.h"

#include "engine/core/files.h"
#include "engine/save/save_file.h"

#include <chrono>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

std::string NameOf(Planted planted) {
  // Indexed by the enum's value, so the order must follow Planted.
  constexpr const char* kNames[] = {"a pipe",   "a socket",      "a link", "a dangling link",
                                    "a folder", "a full folder", "a file"};
  return kNames[int(planted)];
}

void Plant(Planted planted, const fs::path& file, const fs::path& target) {
  switch (planted) {
  case Planted::Pipe: mkfifo(file.c_str(), 0644); break;
  case Planted::Socket: {
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // One byte less than the field holds, so the zero that ends the path stays.
    file.string().copy(address.sun_path, sizeof address.sun_path - 1);
    bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    // The socket's file outlives its listener, so it stands there with nobody to answer.
    close(listener);
    break;
  }
  case Planted::Link: fs::create_symlink(target, file); break;
  // Dangles only as long as the folder holds nothing called "nowhere".
  case Planted::DanglingLink: fs::create_symlink(file.parent_path() / "nowhere", file); break;
  case Planted::Folder: fs::create_directory(file); break;
  case Planted::FullFolder:
    fs::create_directory(file);
    ReplaceFile(file / "kept.txt", "the player's own");
    break;
  case Planted::File: ReplaceFile(file, "the player's own"); break;
  }
}

bool StandsAsPlanted(Planted planted, const fs::path& file, const fs::path& target) {
  std::error_code error;
  // Looks at the link itself, not at what it leads to. A missing file gives another type instead
  // of throwing.
  const fs::file_type type = fs::symlink_status(file, error).type();
  switch (planted) {
  case Planted::Pipe: return type == fs::file_type::fifo;
  case Planted::Socket: return type == fs::file_type::socket;
  case Planted::Link: return type == fs::file_type::symlink && fs::read_symlink(file) == target;
  // Unlike symlink_status, exists follows the link, so it is false while the link dangles.
  case Planted::DanglingLink: return type == fs::file_type::symlink && !fs::exists(file, error);
  case Planted::Folder: return type == fs::file_type::directory && fs::is_empty(file);
  case Planted::FullFolder:
    return type == fs::file_type::directory && ReadFile(file / "kept.txt") == "the player's own";
  case Planted::File: return type == fs::file_type::regular && ReadFile(file) == "the player's own";
  }
  return false;
}

bool Stands(const fs::path& file) {
  std::error_code error;
  return fs::symlink_status(file, error).type() != fs::file_type::not_found && !error;
}

std::optional<int> StartInAChild(const fs::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    try {
      SaveFile file(folder);
      SaveStore prefs(&file);
      prefs.SetInt("mark", 1);
      // _exit skips the exit handlers and buffers inherited from the parent. 100 stands for a
      // failed commit and 101 for an exception, apart from the Condition's number.
      _exit(prefs.Commit() ? int(file.FoundCondition()) : 100);
    } catch (const std::exception&) {
      _exit(101);
    }
  }
  int status = 0;
  // 500 waits of 10 ms give the child about five seconds.
  for (int tick = 0; tick < 500 && waitpid(child, &status, WNOHANG) == 0; ++tick)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Zero means still running. If the loop has already collected the child, this call returns -1
  // and the status from the loop is used.
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return std::nullopt;
  }
  // A child ended by a signal also gives nothing.
  return WIFEXITED(status) ? std::optional(WEXITSTATUS(status)) : std::nullopt;
}

} // namespace zestova
