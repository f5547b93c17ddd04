#pragma once

#include <filesystem>
#include <string>

namespace zestova {

/// One of the save's files as a start finds it: its bytes, read before anything else looks at them, or what stands
/// there instead.
struct FoundFile {
  /// OtherKind: a folder, a link, a pipe, a socket or a device. TooLarge: a regular file larger than any save,
  /// whose bytes are not read.
  enum class Kind { Absent, Regular, OtherKind, TooLarge };
  Kind kind = Kind::Absent;
  std::string bytes;

  bool Present() const { return kind != Kind::Absent; }
  bool Regular() const { return kind == Kind::Regular; }
};

/// Never follows a link nor waits on a pipe. A failed open or read is tried again a few times; one that stays throws
/// SaveReadError with a line that names the file and what the system said.
FoundFile FindFile(const std::filesystem::path& file, std::size_t largest);

} // namespace zestova
