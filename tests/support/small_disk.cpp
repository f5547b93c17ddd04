/*
 * Mounts a tmpfs of limited size over a folder and takes up its room with one filler file, so that
 * a full disk is real. The constructor keeps the reason of a failure instead of throwing; an empty
 * reason means that the mount stands and that the destructor has to undo it.
 */
#include "support/small_disk.h"

#include "support/own_mounts.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zestova {
namespace {
constexpr const char* kFiller = "room-taken";
} // namespace

SmallDisk::SmallDisk(std::filesystem::path folder, std::size_t bytes, std::size_t inodes) : folder_(std::move(folder)) {
  std::string options = fmt::format("size={},mode=0700", bytes);
  if (inodes > 0) options += fmt::format(",nr_inodes={}", inodes);
  refusal_ = OwnMounts();
  if (refusal_.empty() && mount("zestova-test", folder_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    refusal_ = fmt::format("cannot mount a tmpfs on {} ({})", folder_.string(), std::strerror(errno));
}

SmallDisk::~SmallDisk() {
  if (!Mounted()) return;
  Free();
  // A plain unmount fails while a file in it is still open; the lazy one detaches the folder at
  // once regardless.
  if (umount2(folder_.c_str(), 0) != 0) umount2(folder_.c_str(), MNT_DETACH);
}

void SmallDisk::Fill(std::size_t roomLeft) {
  const int file = open((folder_ / kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (file < 0) return;
  static const std::array<char, 1 << 16> zeros{};
  // Halving the chunk after each failed write, from 65536 down to 1, takes the last byte too.
  for (std::size_t chunk = zeros.size(); chunk > 0; chunk /= 2) {
    while (write(file, zeros.data(), chunk) > 0) {
    }
  }
  const off_t size = lseek(file, 0, SEEK_END);
  if (ftruncate(file, std::max<off_t>(0, size - off_t(roomLeft))) != 0) {
  }
  close(file);
}

bool SmallDisk::MakeReadOnly() {
  return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

void SmallDisk::Free() {
  unlink((folder_ / kFiller).c_str());
}

} // namespace zestova
