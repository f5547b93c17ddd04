#pragma once

#include "engine/save/save_condition.h"
#include "engine/save/save_image.h"

#include <filesystem>

namespace zestova {

/// What a start found in the data folder, and what it still owes the disk.
struct SaveStart {
  /// What the save holds, the notice owed among it.
  SaveImage image;
  SaveCondition condition = SaveCondition::Sound;
  /// `save.db` does not hold the image yet: the start writes it whole.
  bool writeWhole = false;
  /// The start found the save whole and checking, so the copy may be made from it.
  bool keepCopy = false;
  /// A save of the game before saves were written whole, linked aside with its log and journal, which go once the
  /// save is written whole.
  bool carried = false;
};

/// Far beyond the save of a player who has everything, and within what a start can hold in memory.
inline constexpr std::size_t kLargestSave = 64 << 20;

/// Reads `save.db`, `save.db.new`, `save.last-good.db` and the log and journal of an older save as bytes, and only
/// then decides, with the folder held. An error of the disk throws SaveReadError and touches nothing. Damage is set
/// aside as it was and the copy (of at most `largestCopy` bytes) takes its place; absence of all of them is a new
/// player. Throws a line for the player when what must be set aside cannot be.
SaveStart StartSave(const std::filesystem::path& folder, std::size_t largestCopy = kLargestSave);

} // namespace zestova
