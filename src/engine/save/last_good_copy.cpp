/*
 * Reads, checks and guards the spare copy of the save. Read and Takes both run the bytes through
 * SaveDatabase::Changed, so a snapshot is accepted by the same test that a restore has to pass. An
 * unreadable copy is told apart from a damaged one throughout, and MayBeReplaced moves it aside
 * before it lets a new copy in.
 */
#include "engine/save/last_good_copy.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/save_database.h"

#include <fmt/core.h>

namespace zestova {

namespace fs = std::filesystem;

LastGoodCopy::LastGoodCopy(fs::path file, std::size_t largest) : file_(std::move(file)), largest_(largest) {}

LastGoodCopy::Restore LastGoodCopy::Read(const std::vector<SaveChange>& changes) const {
  const FileBytes copy = ReadRegularFile(file_, largest_);
  if (copy.fault == ReadFault::Missing) return {Found::Missing, {}};
  // Tested before the missing bytes below, which would otherwise report this copy as damaged.
  if (copy.fault == ReadFault::Unreadable) {
    LogError("The copy of the save cannot be read now, and is kept as it is");
    return {Found::Unreadable, {}};
  }
  if (!copy.bytes) {
    LogError("The copy of the save is damaged: {}", DamageOf(copy.fault, largest_));
    return {Found::Damaged, {}};
  }
  try {
    // A copy that holds nothing of the game's is no copy, whatever the bytes are.
    return {Found::Restored, SaveDatabase::Changed(*copy.bytes, changes, false)};
  } catch (const DatabaseError& error) {
    // Other database errors say nothing about the copy, so they go on to the caller.
    if (!error.damaged) throw;
    LogError("The copy of the save is damaged: {}", error.what());
    return {Found::Damaged, {}};
  }
}

std::optional<fs::path> LastGoodCopy::KeepUnreadable() const {
  const fs::path folder = file_.parent_path();
  const std::optional<fs::path> kept =
      MoveToFreeName(file_, [&](int number) { return folder / fmt::format("save.unreadable-{}.db", number); });
  if (kept) LogError("The copy of the save that could not be read is kept as {}", kept->filename().string());
  return kept;
}

bool LastGoodCopy::Takes(std::string_view snapshot) const {
  if (snapshot.size() > largest_) {
    LogError("The save is not copied, since no start would read the copy back ({}): the copy from an earlier start is "
             "kept",
             DamageOf(ReadFault::TooLarge, largest_));
    return false;
  }
  try {
    // A trial restore without changes; its result is dropped, and only whether it throws counts.
    SaveDatabase::Changed(snapshot, {}, false);
    return true;
  } catch (const DatabaseError& error) {
    // Unlike in Read, every database error counts as a refusal here, damaged or not.
    LogError("A copy of the save could not be restored ({}): the copy from an earlier start is kept", error.what());
    return false;
  }
}

bool LastGoodCopy::MayBeReplaced() const {
  // KeepUnreadable runs only for an unreadable copy; a missing or damaged one may be replaced
  // straight away.
  if (ReadRegularFile(file_, largest_).fault != ReadFault::Unreadable || KeepUnreadable()) return true;
  LogError("The copy of the save cannot be read now, nor moved aside: it stays as it is");
  return false;
}

} // namespace zestova
