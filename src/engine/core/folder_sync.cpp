#include "engine/core/folder_sync.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

bool SyncFolder(const fs::path& folder) {
  const int opened = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that may be written but not read cannot be synced: its renames reach the disk when the system's next
  // commit takes them, and nothing better can be done.
  if (opened < 0) return errno == EACCES;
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
