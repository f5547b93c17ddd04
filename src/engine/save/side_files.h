#pragma once

#include "engine/core/write_fault.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zestova {

/// Makes the save and the files that SQLite keeps beside it (its rollback journal, its log and the log's index) ones
/// that the game can read and write, before SQLite opens any of them, with the folder locked. Anything but a regular
/// file there, or a journal that is not the save's own, is set aside alone. A file that the player cannot write, left
/// by another user or made read-only, is carried into a file of the game's own with all that it holds, and then set
/// aside as "<file>.unwritable". The index holds nothing of its own (SQLite rebuilds it from the log), so one that the
/// player cannot write or read is only set aside. A log that holds a committed transaction that SQLite would skip is
/// copied aside as "save.db-wal.damaged" and left for SQLite to play what it can. Throws a line for the player that
/// names the files, when some hold what cannot be read, or cannot be set aside.
class SideFiles {
public:
  explicit SideFiles(const std::filesystem::path& save);

  /// The log held the player's last visit, or may have, and SQLite cannot play all of it.
  bool LastVisitLost() const { return lastVisitLost_; }

private:
  void MakeOwn(const std::filesystem::path& file, bool log);

  std::filesystem::path save_;
  bool lastVisitLost_ = false;
  std::vector<std::string> unreadable_;
  int unreadableError_ = 0;
};

/// Why SQLite could not make the log or the index beside `save`, asked again the way it asked: its read-only retry
/// hides a full disk behind a file that is not there. WriteFault::None when they can be made.
WriteFault WhySideFilesCannotBeMade(const std::filesystem::path& save);

/// The file system of the folder has room for bytes but not for one more file: a full disk of another kind.
bool HoldsNoMoreFiles(const std::filesystem::path& folder);

} // namespace zestova
