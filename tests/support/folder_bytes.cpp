/*
 * Reduces what stands in a folder to small records that tests can compare and print. BytesOf walks
 * the tree and has StandingOf examine each entry, by lstat and, for a regular file that is not too
 * large, by hashing its bytes. The other functions work on the finished map alone and do not go
 * back to the disk.
 */
#include "support/folder_bytes.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

namespace {
constexpr std::uintmax_t kLargestRead = std::uintmax_t(256) << 20;
}

Standing StandingOf(const fs::path& file) {
  Standing standing;
  struct stat status {};
  // A name that cannot be examined gives the default record, with size 0, hash 0 and no target.
  if (lstat(file.c_str(), &status) != 0) return standing;
  standing.kind = fs::symlink_status(file).type();
  // Drops the file type bits, so 0100644 becomes 0644.
  standing.mode = status.st_mode & 07777;
  standing.owner = status.st_uid;
  if (S_ISLNK(status.st_mode)) standing.target = fs::read_symlink(file).string();
  if (!S_ISREG(status.st_mode)) return standing;
  standing.size = std::uintmax_t(status.st_size);
  // Root reads a file whatever its mode; the player's tests lay files that only root may read. A file far larger than
  // any of the game's is told by its size alone.
  if (standing.size > kLargestRead) return standing;
  // Should the name have become a link since lstat, O_NOFOLLOW makes this fail instead of reading
  // the link's target.
  const int in = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  // An empty file keeps this value, while one that cannot be opened gets 0, so the two stay apart.
  std::uint64_t hash = 0xcbf29ce484222325;
  char buffer[1 << 16];
  for (ssize_t got; in >= 0 && (got = read(in, buffer, sizeof buffer)) > 0;)
    for (ssize_t at = 0; at < got; ++at) hash = (hash ^ std::uint8_t(buffer[at])) * 0x100000001b3;
  if (in >= 0) close(in);
  standing.hash = in >= 0 ? hash : 0;
  return standing;
}

FolderBytes BytesOf(const fs::path& folder) {
  FolderBytes bytes;
  std::error_code error;
  for (auto entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
       entry != fs::recursive_directory_iterator(); entry.increment(error)) {
    if (error) break;
    bytes[fs::relative(entry->path(), folder).string()] = StandingOf(entry->path());
  }
  return bytes;
}

// The map is sorted by name, so of several equal entries the first in that order is given.
std::string WhereIs(const FolderBytes& folder, const Standing& laid) {
  for (const auto& [name, standing] : folder)
    if (standing.SameAs(laid)) return name;
  return "";
}

std::uintmax_t LargestClaim(const FolderBytes& folder) {
  std::uintmax_t largest = 0;
  for (const auto& [name, standing] : folder) largest = std::max(largest, standing.size);
  return largest;
}

std::string Listing(const FolderBytes& folder) {
  std::string lines;
  for (const auto& [name, standing] : folder)
    lines += fmt::format("  {} kind {} mode {:o} owner {} size {} hash {:x} {}\n", name, int(standing.kind),
                         standing.mode, standing.owner, standing.size, standing.hash, standing.target);
  return lines;
}

} // namespace zestova
