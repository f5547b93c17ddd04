/*
 * Keeps one process on a data folder through a lock on the folder's own descriptor. The
 * constructor takes the lock or throws a line that tells the causes apart, and Here checks later
 * that the path still leads to the locked folder, moving the lock when another folder stands
 * there. The descriptor registered for syncing changes along with it.
 */
#include "engine/save/folder_lock.h"

#include "engine/core/folder_sync.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

/// A descriptor of the folder, locked, or -1 with errno set.
int Lock(const std::filesystem::path& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return -1;
  // LOCK_NB makes a held lock fail at once with EWOULDBLOCK instead of waiting.
  if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return descriptor;
  // Saved because close may overwrite errno, which the callers read.
  const int error = errno;
  close(descriptor);
  errno = error;
  return -1;
}

} // namespace

FolderLock::FolderLock(std::filesystem::path folder) : folder_(std::move(folder)), descriptor_(Lock(folder_)) {
  // The other writers of the data folder sync it through this descriptor once the player can no longer read it.
  HoldForSync(descriptor_);
  if (descriptor_ >= 0) return;
  const int error = errno;
  if (error == EWOULDBLOCK)
    throw std::runtime_error(fmt::format(
        "The game is already running on the save in {}. Close it first, or choose another folder with --data-dir.",
        folder_.string()));
  // Opening needs read permission, so a folder that can be written and entered may still be
  // refused here.
  if (error == EACCES && access(folder_.c_str(), W_OK | X_OK) == 0)
    throw std::runtime_error(fmt::format("The game can write its data folder {} but not read it ({}). Let the game "
                                         "read that folder, or choose another with --data-dir.",
                                         folder_.string(), std::strerror(error)));
  throw std::runtime_error(fmt::format("The game cannot open its data folder {} ({}). Check that folder, or choose "
                                       "another with --data-dir.",
                                       folder_.string(), std::strerror(error)));
}

FolderLock::~FolderLock() {
  ReleaseForSync(descriptor_);
  close(descriptor_);
}

int FolderLock::Open() const {
  // The duplicate shares the lock, and closing it leaves the lock in place while descriptor_ is
  // open.
  return fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
}

WriteFault FolderLock::Here() {
  struct stat there {
  }, held{};
  if (stat(folder_.c_str(), &there) != 0)
    return errno == ENOENT || errno == ENOTDIR ? WriteFault::Gone : WriteFaultOf(errno);
  if (!S_ISDIR(there.st_mode)) return WriteFault::Gone;
  // Device and inode together identify a folder, so one replaced under the same name is noticed.
  if (fstat(descriptor_, &held) == 0 && held.st_dev == there.st_dev && held.st_ino == there.st_ino)
    return WriteFault::None;
  // The new folder is locked before the old one is let go: on failure the old descriptor and its
  // lock stay as they were.
  const int swapped = Lock(folder_);
  if (swapped < 0) return errno == EWOULDBLOCK ? WriteFault::Held : WriteFaultOf(errno);
  ReleaseForSync(descriptor_);
  close(descriptor_);
  descriptor_ = swapped;
  HoldForSync(descriptor_);
  return WriteFault::None;
}

} // namespace zestova
