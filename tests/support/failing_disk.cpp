#include "support/failing_disk.h"

#include "support/own_mounts.h"
#include "support/process.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>
#include <utility>

namespace zestova {
namespace {

/// The file systems' own request to stop at once, without writing out what their journal holds.
constexpr unsigned long kShutDown = _IOR('X', 125, std::uint32_t);
constexpr std::uint32_t kWithoutFlushingTheJournal = 2;

/// Opens a free loop device that shows the image and lets go of it by itself once it is neither mounted nor open.
/// The device, or -1 with why not.
int Attach(const std::filesystem::path& image, std::string& device, std::string& reason) {
  const int control = open("/dev/loop-control", O_RDWR | O_CLOEXEC);
  if (control < 0) {
    reason = fmt::format("no loop devices ({})", std::strerror(errno));
    return -1;
  }
  const int backing = open(image.c_str(), O_RDWR | O_CLOEXEC);
  int loop = -1;
  reason = "no loop device is free";
  // Another program may take the free device first.
  for (int attempt = 0; attempt < 20 && loop < 0; ++attempt) {
    const int number = ioctl(control, LOOP_CTL_GET_FREE);
    if (number < 0) break;
    device = fmt::format("/dev/loop{}", number);
    loop = open(device.c_str(), O_RDWR | O_CLOEXEC);
    loop_config config{};
    config.fd = std::uint32_t(backing);
    config.info.lo_flags = LO_FLAGS_AUTOCLEAR;
    if (loop >= 0 && ioctl(loop, LOOP_CONFIGURE, &config) != 0) {
      reason = fmt::format("cannot attach {} ({})", device, std::strerror(errno));
      close(std::exchange(loop, -1));
    }
  }
  close(backing);
  close(control);
  if (loop >= 0) reason.clear();
  return loop;
}

} // namespace

FailingDisk::FailingDisk(std::filesystem::path folder, int journalSeconds)
    : folder_(std::move(folder)), journalSeconds_(journalSeconds) {
  refusal_ = Mount();
}

std::string FailingDisk::Mount() {
  if (const std::string& refusal = OwnMounts(); !refusal.empty()) return refusal;
  const std::filesystem::path image = image_ / "disk.img";
  const int file = open(image.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  const bool sized = file >= 0 && ftruncate(file, 16 << 20) == 0;
  if (file >= 0) close(file);
  if (!sized) return "cannot make the disk's image";
  Process format({"mkfs.ext4", "-q", "-F", image.string()});
  if (format.Finish() != 0) return "mkfs.ext4 failed: " + format.Errors();
  return Attach();
}

std::string FailingDisk::Attach() {
  std::string device, reason;
  const int loop = zestova::Attach(image_ / "disk.img", device, reason);
  if (loop < 0) return reason;
  const std::string options = fmt::format("commit={}", journalSeconds_);
  if (mount(device.c_str(), folder_.c_str(), "ext4", MS_NOSUID | MS_NODEV, options.c_str()) != 0)
    reason = fmt::format("cannot mount {} on {} ({})", device, folder_.string(), std::strerror(errno));
  // From here on the mount alone holds the device.
  close(loop);
  return reason;
}

FailingDisk::~FailingDisk() {
  if (!Mounted()) return;
  if (umount2(folder_.c_str(), 0) != 0) umount2(folder_.c_str(), MNT_DETACH);
}

bool FailingDisk::MountAgain() {
  if (!Mounted() || umount2(folder_.c_str(), 0) != 0) return false;
  refusal_ = Attach();
  return Mounted();
}

bool FailingDisk::Fail() {
  const int root = open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  std::uint32_t how = kWithoutFlushingTheJournal;
  const bool failed = root >= 0 && ioctl(root, kShutDown, &how) == 0;
  if (root >= 0) close(root);
  return failed;
}

} // namespace zestova
