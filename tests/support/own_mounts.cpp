#include "support/own_mounts.h"

#include "engine/core/files.h"
#include "support/process.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <stdexcept>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace zestova {
namespace {

// What the kernel tells of one mount, as it lays it out; the system's headers are older than the call.
constexpr long kStatMount = 457;
constexpr unsigned kUniqueMountId = 0x4000;
constexpr std::uint64_t kBasicFacts = 0x2;
struct MountRequest {
  std::uint32_t size = sizeof(MountRequest);
  std::uint32_t spare = 0;
  std::uint64_t id = 0;
  std::uint64_t facts = kBasicFacts;
};
struct MountFacts {
  std::uint32_t size, options;
  std::uint64_t mask;
  std::uint32_t deviceMajor, deviceMinor;
  std::uint64_t magic;
  std::uint32_t superFlags, type;
  std::uint64_t id, parent;
  std::uint32_t oldId, oldParent;
  std::uint64_t attributes, propagation, peerGroup, master, propagatedFrom;
  std::uint32_t root, point;
  std::uint64_t spare[50];
};

std::string Cause() {
  return std::strerror(errno);
}

/// Empty when a mount made below the root, once the mounts in sight are private, is seen nowhere else.
std::string WhyTheRootsMountWouldLeak(bool& rootIsAMount) {
  struct statx root {};
  if (statx(AT_FDCWD, "/", 0, STATX_BASIC_STATS | kUniqueMountId, &root) != 0)
    return "cannot look at / (" + Cause() + ")";
  rootIsAMount = root.stx_attributes & STATX_ATTR_MOUNT_ROOT;
  if (rootIsAMount) return {};
  const std::string where = "/ is no mount point, as in a chroot, and the mount that holds it";
  if (!(root.stx_mask & kUniqueMountId)) return where + " cannot be told apart by this kernel";
  MountRequest request;
  request.id = root.stx_mnt_id;
  MountFacts facts{};
  if (syscall(kStatMount, &request, &facts, sizeof facts, 0) != 0)
    return where + " cannot be looked at (" + Cause() + ")";
  if (facts.propagation & MS_SHARED)
    return where + " is shared with the rest of the system: mount the chroot on itself";
  return {};
}

/// The mount points in sight, or nothing with the reason.
std::vector<std::string> MountPoints(std::string& reason) {
  std::ifstream table("/proc/self/mountinfo");
  if (!table) reason = "cannot read /proc/self/mountinfo: is /proc mounted?";
  std::vector<std::string> points;
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, point;
    fields >> id >> parent >> device >> root >> point;
    std::string plain;
    for (std::size_t at = 0; at < point.size(); ++at) {
      // Spaces, tabs, newlines and backslashes come as three octal digits.
      if (point[at] == '\\' && at + 3 < point.size()) {
        plain += char(std::stoi(point.substr(at + 1, 3), nullptr, 8));
        at += 3;
      } else {
        plain += point[at];
      }
    }
    points.push_back(plain);
  }
  return points;
}

/// Leaves a half-made namespace for the one this process came from, with its root and working folder as they were.
void GoBack(int before, int root, int here) {
  if (setns(before, CLONE_NEWNS) != 0 || fchdir(root) != 0 || chroot(".") != 0 || fchdir(here) != 0)
    throw std::runtime_error("cannot return to the mounts this test began with (" + Cause() + ")");
}

std::string MoveToOwnMounts() {
  // Once moved, /proc/self/exe names this program as seen from outside a chroot.
  AssetFolder();
  Process::Built("");
  bool rootIsAMount = false;
  if (std::string leak = WhyTheRootsMountWouldLeak(rootIsAMount); !leak.empty()) return leak;
  std::string reason;
  const std::vector<std::string> points = rootIsAMount ? std::vector<std::string>{"/"} : MountPoints(reason);
  if (!reason.empty()) return reason;

  const int before = open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
  const int root = open("/", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (before < 0 || root < 0 || here < 0)
    reason = "cannot hold on to the mounts this test began with (" + Cause() + ")";
  if (reason.empty() && unshare(CLONE_NEWNS) != 0)
    reason = "cannot have a mount namespace of its own (" + Cause() + ")";
  else if (reason.empty()) {
    for (const std::string& point : points) {
      if (mount(nullptr, point.c_str(), nullptr, MS_REC | MS_PRIVATE, nullptr) == 0) continue;
      reason = fmt::format("cannot make {} private ({})", point, Cause());
      GoBack(before, root, here);
      break;
    }
  }
  for (const int folder : {before, root, here})
    if (folder >= 0) close(folder);
  return reason;
}

} // namespace

const std::string& OwnMounts() {
  static const std::string refusal = MoveToOwnMounts();
  return refusal;
}

} // namespace zestova
