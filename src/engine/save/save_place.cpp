/*
 * Turns one lstat of the save's path into a WriteFault.
 */
#include "engine/save/save_place.h"

#include <cerrno>
#include <sys/stat.h>

namespace zestova {

WriteFault SaveAtItsPath(const std::filesystem::path& save) {
  struct stat status {};
  // A symbolic link there is not followed, so it is Gone.
  if (lstat(save.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? WriteFault::None : WriteFault::Gone;
  return errno == ENOENT || errno == ENOTDIR ? WriteFault::Gone : WriteFaultOf(errno);
}

} // namespace zestova
