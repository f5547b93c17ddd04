#include "engine/save/found_file.h"

#include "engine/core/files.h"
#include "engine/save/save_errors.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fmt/core.h>
#include <sys/stat.h>
#include <thread>

namespace zestova {
namespace {

/// A read that fails for a moment (a disk that is waking, a network folder) is not the end of a start.
constexpr int kTries = 4;
constexpr auto kBetweenTries = std::chrono::milliseconds(50);

/// What was read, or the system's error number when the read failed.
struct Read {
  FoundFile found;
  int error = 0;
};

Read ReadOnce(const std::filesystem::path& file, std::size_t largest) {
  // Looked at before it is opened, so that no device is ever opened.
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Read{} : Read{{}, errno};
  if (!S_ISREG(status.st_mode)) return {{FoundFile::Kind::OtherKind, {}}};
  if (std::uintmax_t(status.st_size) > largest) return {{FoundFile::Kind::TooLarge, {}}};
  FileBytes read = ReadRegularFile(file, largest);
  switch (read.fault) {
  case ReadFault::None: return {{FoundFile::Kind::Regular, std::move(*read.bytes)}};
  case ReadFault::Missing: return {};
  // Something else took its place between the look and the read, or it grew.
  case ReadFault::NotRegular: return {{FoundFile::Kind::OtherKind, {}}};
  case ReadFault::TooLarge: return {{FoundFile::Kind::TooLarge, {}}};
  case ReadFault::Unreadable: return {{}, read.error == 0 ? EIO : read.error};
  }
  return {{}, EIO};
}

} // namespace

FoundFile FindFile(const std::filesystem::path& file, std::size_t largest) {
  Read read;
  for (int tryNumber = 0; tryNumber < kTries; ++tryNumber) {
    if (tryNumber > 0) std::this_thread::sleep_for(kBetweenTries);
    read = ReadOnce(file, largest);
    if (read.error == 0) return read.found;
  }
  const bool refused = read.error == EACCES || read.error == EPERM;
  throw SaveReadError(fmt::format("The game cannot read {} ({}). {}, and start the game again.", file.string(),
                                  std::strerror(read.error), refused ? "Let the game read it" : "Check the disk"));
}

} // namespace zestova
