#pragma once

#include "engine/core/write_fault.h"

#include <filesystem>

namespace zestova {

/// Holds the data folder for one game at a time: a second game on the same save stops at its start. SaveFile owns
/// it for the life of the save. The system drops the lock with the process, so a crash never leaves a stale one.
class FolderLock {
public:
  /// Throws a line for the player when another game holds the folder, or it cannot be opened.
  explicit FolderLock(std::filesystem::path folder);
  FolderLock(const FolderLock&) = delete;
  ~FolderLock();

  /// Whether the folder at the path is the one held. Gone when there is none; when another folder stands there now,
  /// as a program of the player's may swap in, it is held instead, unless another game holds it.
  WriteFault Here();
  /// A descriptor of the folder held, of the caller's to close; -1 with errno set when there is none.
  int Open() const;

private:
  std::filesystem::path folder_;
  int descriptor_;
};

} // namespace zestova
