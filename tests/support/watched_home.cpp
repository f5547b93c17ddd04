/*
 * Bind-mounts an empty temporary folder over the user's home and lists what turns up in it. The
 * home's path is stored last, once the mount has succeeded, so the destructor unmounts nothing
 * that was not mounted here.
 */
#include "support/watched_home.h"

#include "support/own_mounts.h"

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

WatchedHome::WatchedHome() {
  if (geteuid() != 0) {
    refusal_ = "only root can mount a folder over the home";
    return;
  }
  if (refusal_ = OwnMounts(); !refusal_.empty()) return;
  const passwd* user = getpwuid(geteuid());
  if (!user || !fs::is_directory(user->pw_dir)) {
    refusal_ = "the password file gives this user no home that exists";
    return;
  }
  if (mount(folder_.Path().c_str(), user->pw_dir, nullptr, MS_BIND, nullptr) != 0) {
    refusal_ = std::string("cannot mount a folder over ") + user->pw_dir + " (" + std::strerror(errno) + ")";
    return;
  }
  home_ = user->pw_dir;
}

WatchedHome::~WatchedHome() {
  // The body runs before the members are destroyed, so the mount is gone when the temporary folder
  // is removed.
  if (!home_.empty()) umount2(home_.c_str(), MNT_DETACH);
}

std::vector<std::string> WatchedHome::Written() const {
  std::vector<std::string> written;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.Path()))
    written.push_back(fs::relative(entry.path(), folder_.Path()).string());
  return written;
}

} // namespace zestova
