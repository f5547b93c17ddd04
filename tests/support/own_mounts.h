#pragma once

#include <string>

namespace zestova {

/// Moves this process into a mount namespace of its own, once, so that what a test mounts from then on is seen by this
/// process and its children alone and goes with them. Every mount it can reach is made private first; in a chroot whose
/// root is no mount point, the mount that holds the root must already be private or a slave, since it cannot be named.
/// Where any of that fails, the process stays where it was, and this says why. Empty when the mounts are its own.
///
/// Once moved, the kernel names this program by its path outside the chroot, so the asset folder and the folder of the
/// built programs are looked up before the move.
const std::string& OwnMounts();

} // namespace zestova
