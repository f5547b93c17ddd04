#pragma once

#include "engine/save/save_store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace zestova {

/// The copy of the save, `save.last-good.db`, that each start keeps beside it to take the place of a save found
/// damaged. SaveFile makes one for each thing that it does with the copy. The copy and the start that reads it back
/// keep one limit, so no copy is made that a later start would refuse. A copy that cannot be read now may hold all
/// that the player has, so it is never written over, moved over or removed: it goes under a free name first.
class LastGoodCopy {
public:
  enum class Found { Restored, Missing, Damaged, Unreadable };
  struct Restore {
    Found found;
    /// When restored: the bytes of a save that holds what the copy holds, with the changes made.
    std::string save;
  };

  LastGoodCopy(std::filesystem::path file, std::size_t largest);

  /// For a save found damaged. Nothing on the disk changes.
  Restore Read(const std::vector<SaveChange>& changes) const;
  /// Moves a copy that cannot be read to the first free `save.unreadable-N.db`: the name that it took.
  std::optional<std::filesystem::path> KeepUnreadable() const;
  /// Whether this snapshot of the save is one that a later start would restore. Says why not in the log.
  bool Takes(std::string_view snapshot) const;
  /// Whether a new copy may take the place of what stands there now: a copy that cannot be read is kept first.
  bool MayBeReplaced() const;

private:
  std::filesystem::path file_;
  std::size_t largest_;
};

} // namespace zestova
