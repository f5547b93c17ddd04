#include "engine/core/files.h"

#include "engine/core/descriptor.h"
#include "engine/core/log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zestova {

namespace fs = std::filesystem;

namespace {

bool WriteAll(const Descriptor& out, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(out.Get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(std::size_t(written));
  }
  return true;
}

/// What stands in a file's place when opening it failed with this.
ReadFault FaultOfOpening(int error) {
  switch (error) {
  case ENOENT:
  case ENOTDIR: return ReadFault::Missing;
  // A link refused, a socket, a pipe with nobody at its other end, a folder opened for writing.
  case ELOOP:
  case ENXIO:
  case EISDIR: return ReadFault::NotRegular;
  default: return ReadFault::Unreadable;
  }
}

/// The cause of the call that failed just now; one that said nothing failed all the same.
Written FailedWrite() {
  return {errno == 0 ? WriteFault::DiskError : WriteFaultOf(errno)};
}

/// What was set aside stays aside after a power cut, so that a file written in its place never meets it again.
fs::path Synced(const fs::path& from, const fs::path& to) {
  SyncFolder(to.parent_path());
  if (from.parent_path() != to.parent_path()) SyncFolder(from.parent_path());
  return to;
}

FileBytes Failed(ReadFault fault, int error = 0) {
  return {std::nullopt, fault, error};
}

} // namespace

FileBytes ReadRegularFile(const fs::path& file, std::size_t limit, Links links) {
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come.
  const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0);
  const Descriptor in(open(file.c_str(), flags));
  if (!in) return Failed(FaultOfOpening(errno), errno);
  struct stat status {};
  if (fstat(in.Get(), &status) != 0) return Failed(ReadFault::Unreadable, errno);
  if (!S_ISREG(status.st_mode)) return Failed(ReadFault::NotRegular);
  if (std::uintmax_t(status.st_size) > limit) return Failed(ReadFault::TooLarge);

  // One byte more than the size tells a file that grew while it was read.
  std::string bytes(std::size_t(status.st_size) + 1, '\0');
  std::size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (have > limit) return Failed(ReadFault::TooLarge);
      bytes.resize(std::min(limit + 1, 2 * have));
    }
    const ssize_t got = read(in.Get(), bytes.data() + have, bytes.size() - have);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Failed(ReadFault::Unreadable, errno);
    if (got == 0) break;
    have += std::size_t(got);
  }
  bytes.resize(have);
  return {std::move(bytes), ReadFault::None};
}

std::optional<std::string> ReadFile(const fs::path& file, std::size_t limit, Links links) {
  return ReadRegularFile(file, limit, links).bytes;
}

std::string DamageOf(ReadFault fault, std::size_t limit) {
  if (fault == ReadFault::NotRegular) return "it is not a regular file";
  if (fault != ReadFault::TooLarge) return "it cannot be read";
  if (limit >= (1 << 20)) return fmt::format("it is larger than {} MB", limit >> 20);
  return fmt::format("it is larger than {} kB", limit >> 10);
}

std::string WhyUnread(const FileBytes& read, std::size_t limit) {
  if (read.fault == ReadFault::Missing) return "it is missing";
  if (read.fault == ReadFault::Unreadable && read.error != 0)
    return fmt::format("it cannot be read ({})", std::strerror(read.error));
  return DamageOf(read.fault, limit);
}

Written WriteNewFile(const fs::path& file, std::string_view bytes) {
  // What stands there is left from a crash, or was put there: it goes, and is never written through.
  if (unlink(file.c_str()) != 0 && (errno == EISDIR || errno == EPERM) && rmdir(file.c_str()) != 0) SetAside(file);
  Descriptor out(open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0666));
  if (!out) return FailedWrite();
  errno = 0;
  if (WriteAll(out, bytes) && fsync(out.Get()) == 0 && out.Close()) return {};
  const Written failed = FailedWrite();
  unlink(file.c_str());
  return failed;
}

Written ReplaceFile(const fs::path& file, std::string_view bytes) {
  std::error_code error;
  // A folder made here is on the disk only once the folder that holds it is.
  if (fs::create_directories(file.parent_path(), error)) SyncFolder(file.parent_path().parent_path());
  const fs::path beside = file.string() + ".new";
  if (const Written written = WriteNewFile(beside, bytes); !written) return written;
  if (std::rename(beside.c_str(), file.c_str()) != 0) {
    const Written failed = FailedWrite();
    unlink(beside.c_str());
    return failed;
  }
  // The new bytes are in place, but whether they outlive a power cut is not known: the write is not reported done.
  if (!SyncFolder(file.parent_path())) return errno == EACCES ? Written{WriteFault::FolderUnreadable} : FailedWrite();
  return {};
}

std::optional<fs::path> MoveToFreeName(const fs::path& file, const std::function<fs::path(int)>& nameFor) {
  // Far more than anyone sets aside, and a bound on a folder that refuses every name.
  constexpr int kMostNames = 100'000;
  for (int number = 1; number <= kMostNames; ++number) {
    const fs::path name = nameFor(number);
    if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return Synced(file, name);
    if (errno == EEXIST) continue;
    // A file system that cannot refuse a taken name by itself.
    if (errno != EINVAL && errno != ENOSYS) return std::nullopt;
    struct stat status {};
    if (lstat(name.c_str(), &status) == 0 || errno != ENOENT) continue;
    return std::rename(file.c_str(), name.c_str()) == 0 ? std::optional(Synced(file, name)) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<fs::path> SetAside(const fs::path& file) {
  return MoveToFreeName(file, [&](int number) {
    return fs::path(file.string() + (number == 1 ? ".damaged" : fmt::format(".damaged-{}", number)));
  });
}

bool MakeRoomFor(const fs::path& place, fs::file_type kind) {
  std::error_code error;
  const fs::file_type standing = fs::symlink_status(place, error).type();
  if (standing == fs::file_type::not_found || standing == kind) return true;
  const std::optional<fs::path> aside = SetAside(place);
  if (aside) LogError("{} was not the game's own, and is set aside as {}", place.string(), aside->filename().string());
  return aside.has_value();
}

Appended AppendToFile(const fs::path& file, std::string_view bytes) {
  const int flags = O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  const Descriptor out(open(file.c_str(), flags, 0666));
  if (!out) {
    const int error = errno;
    struct stat status {};
    if (FaultOfOpening(error) == ReadFault::NotRegular) return Appended::NotRegular;
    if (WriteFaultOf(error) == WriteFault::NotWritable && lstat(file.c_str(), &status) == 0)
      return Appended::NotWritable;
    return Appended::Failed;
  }
  if (!out.IsRegular()) return Appended::NotRegular;
  return WriteAll(out, bytes) ? Appended::Yes : Appended::Failed;
}

fs::path AssetFolder() {
  static const fs::path folder = [] {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(home / "assets") ? home / "assets" : home.parent_path() / "share/games/zestova";
  }();
  return folder;
}

std::string ReadAsset(std::string_view path) {
  FileBytes read = ReadRegularFile(AssetFolder() / path, kLargestFile, Links::Follow);
  if (!read.bytes)
    throw std::runtime_error(fmt::format("the asset {} cannot be used: {}", path, WhyUnread(read, kLargestFile)));
  return std::move(*read.bytes);
}

} // namespace zestova
