#include "engine/save/found_file.h"

#include "engine/core/descriptor.h"
#include "engine/save/save_errors.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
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
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? Read{} : Read{{}, errno};
  if (!S_ISREG(status.st_mode)) return {{FoundFile::Kind::OtherKind, {}}};
  if (std::uintmax_t(status.st_size) > largest) return {{FoundFile::Kind::TooLarge, {}}};

  const Descriptor in(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  // Something else took its place between the look and the open.
  if (!in && (errno == ELOOP || errno == ENXIO || errno == EISDIR)) return {{FoundFile::Kind::OtherKind, {}}};
  if (!in) return errno == ENOENT ? Read{} : Read{{}, errno};
  if (fstat(in.Get(), &status) != 0) return {{}, errno};
  if (!S_ISREG(status.st_mode)) return {{FoundFile::Kind::OtherKind, {}}};
  if (std::uintmax_t(status.st_size) > largest) return {{FoundFile::Kind::TooLarge, {}}};

  // One byte more than the size tells a file that grew while it was read.
  std::string bytes(std::size_t(status.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have > largest) return {{FoundFile::Kind::TooLarge, {}}};
      bytes.resize(std::min(largest + 1, 2 * have));
    }
    const ssize_t got = read(in.Get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return {{}, errno};
    if (got == 0) break;
    have += std::size_t(got);
  }
  bytes.resize(have);
  return {{FoundFile::Kind::Regular, std::move(bytes)}};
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
