#pragma once

#include <filesystem>
#include <string>

namespace zestova {

/// A real tmpfs of a few megabytes over an empty folder, which a test fills to the last byte and frees again. It lives
/// in a mount namespace of this process's own, so that not even a crash leaves it mounted elsewhere, and it is
/// unmounted when this goes. Mounting needs root, as CI has: elsewhere Mounted() is false and Refusal() says why.
class SmallDisk {
public:
  /// With `inodes`, it holds no more files and folders than that, itself among them.
  SmallDisk(std::filesystem::path folder, std::size_t bytes, std::size_t inodes = 0);
  SmallDisk(const SmallDisk&) = delete;
  ~SmallDisk();

  bool Mounted() const { return refusal_.empty(); }
  const std::string& Refusal() const { return refusal_; }

  /// Takes all the room that is left but so many bytes, in a file of its own.
  void Fill(std::size_t roomLeft = 0);
  /// Gives back what Fill took.
  void Free();
  /// From now on, every write fails as on a read-only disk.
  bool MakeReadOnly();

private:
  std::filesystem::path folder_;
  std::string refusal_;
};

} // namespace zestova
