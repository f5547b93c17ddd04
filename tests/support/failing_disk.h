#pragma once

#include "support/temp_folder.h"

#include <filesystem>
#include <string>

namespace zestova {

/// A real ext4 file system of a few megabytes over an empty folder, on a loop device, which a test can make fail:
/// once it is shut down, the kernel answers each write, and most reads, with an I/O error (EIO), as a dying disk does.
/// Like SmallDisk it lives in this process's own mount namespace, and it needs root and mkfs.ext4: elsewhere
/// Mounted() is false and Refusal() says why.
class FailingDisk {
public:
  /// Its journal commits by itself every `journalSeconds`, as ext4's does by default: a test of a power cut makes that
  /// long, so that the disk holds what was synced and nothing more.
  explicit FailingDisk(std::filesystem::path folder, int journalSeconds = 5);
  FailingDisk(const FailingDisk&) = delete;
  ~FailingDisk();

  bool Mounted() const { return refusal_.empty(); }
  const std::string& Refusal() const { return refusal_; }

  /// From now on the disk reports an error for what is asked of it.
  bool Fail();
  /// Mounts the disk again after Fail(), once nothing on it is open: it then holds what a start after a power cut at
  /// the moment of Fail() would find, all that its journal had committed and nothing else.
  bool MountAgain();

private:
  std::string Mount();
  std::string Attach();

  std::filesystem::path folder_;
  int journalSeconds_;
  TempFolder image_;
  std::string refusal_;
};

} // namespace zestova
