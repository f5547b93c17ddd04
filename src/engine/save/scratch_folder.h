#pragma once

#include <filesystem>
#include <string_view>

namespace zestova {

/// A folder of the game's own under the system's temporary folder, readable by the player alone (mode 0700), where
/// copies of a save are opened so that nothing ever works on the player's own files. Whoever makes it owns it: it
/// goes, with all that is in it, when its owner does, also when a read throws. Failing to make it or to write into it
/// is a SaveReadError, never damage.
class ScratchFolder {
public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder();

  const std::filesystem::path& Path() const { return path_; }
  /// Makes the file `name` in the folder, readable and writable by the player alone, with these bytes in it.
  std::filesystem::path Put(std::string_view name, std::string_view bytes) const;

private:
  std::filesystem::path path_;
};

} // namespace zestova
