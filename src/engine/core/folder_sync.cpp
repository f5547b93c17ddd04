#include "engine/core/folder_sync.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zestova {

namespace fs = std::filesystem;

namespace {

std::mutex heldMutex;
std::vector<int> held;

/// A descriptor of the folder at the path that the game holds, of the caller's to close, or -1.
int HeldDescriptorOf(const fs::path& folder) {
  struct stat there {};
  if (stat(folder.c_str(), &there) != 0) return -1;
  const std::lock_guard lock(heldMutex);
  for (const int descriptor : held) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_dev == there.st_dev && status.st_ino == there.st_ino)
      return fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
  }
  return -1;
}

} // namespace

void HoldForSync(int descriptor) {
  const std::lock_guard lock(heldMutex);
  if (descriptor >= 0) held.push_back(descriptor);
}

void ReleaseForSync(int descriptor) {
  const std::lock_guard lock(heldMutex);
  std::erase(held, descriptor);
}

bool SyncFolder(const fs::path& folder) {
  const fs::path path = folder.empty() ? "." : folder;
  int opened = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be written but not read cannot be opened to be synced: a descriptor held from before does it.
  if (opened < 0 && errno == EACCES) {
    opened = HeldDescriptorOf(path);
    if (opened < 0) errno = EACCES;
  }
  if (opened < 0) return false;
  // A file system that cannot sync a folder keeps its renames all the same.
  const bool synced = fsync(opened) == 0 || errno == EINVAL;
  const int error = errno;
  close(opened);
  errno = error;
  return synced;
}

bool RenameDurably(const fs::path& from, const fs::path& to) {
  if (std::rename(from.c_str(), to.c_str()) != 0) return false;
  return SyncFolder(to.parent_path()) && (from.parent_path() == to.parent_path() || SyncFolder(from.parent_path()));
}

} // namespace zestova
