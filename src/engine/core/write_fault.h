#pragma once

#include <string>
#include <string_view>

namespace zestova {

/// Why something could not be written to the data folder, as the system saw it. A message for the player names this
/// cause and nothing it did not see: a full disk is not an unwritable folder, nor an error of the disk a full one.
enum class WriteFault {
  None,
  NotWritable,
  PathTooLong,
  TooFewOpenFiles,
  DiskFull,
  DiskError,
  InTheWay,
  Gone,
  Held,
  /// Written, but the folder, which the player may write and not read, could not be synced.
  FolderUnreadable,
};

/// Whether a write went through, and if not, why.
struct Written {
  WriteFault fault = WriteFault::None;

  explicit operator bool() const { return fault == WriteFault::None; }
};

/// The cause of the system's error number `error`, as errno gives it.
WriteFault WriteFaultOf(int error);

/// The cause in a few words, to stand in brackets after the folder: "the disk is full", "the disk reported an error".
std::string_view Cause(WriteFault fault);
/// The cause as a sentence of its own: "The disk is full."
std::string CauseSentence(WriteFault fault);
/// What helps, to go on with "and try again" or "before you quit": "Free some space", "Make that folder writable".
std::string_view Remedy(WriteFault fault);

} // namespace zestova
