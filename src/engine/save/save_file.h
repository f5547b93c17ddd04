#pragma once

#include "engine/save/save_store.h"

#include <filesystem>
#include <memory>

namespace zestova {

class SaveDatabase;

/// The save as `save.db`, an SQLite file in the data folder, which it keeps locked for as long as it lives.
/// Each start keeps a last good copy. A damaged save is set aside, never overwritten, and that copy takes its place.
/// Anything but a regular file beside the save, where SQLite keeps its journal, log and index, is set aside alone; a
/// file of the save that the player cannot write is carried into one of the game's own first (SideFiles).
class SaveFile final : public SaveMedium {
public:
  /// CopyUnreadable: damaged, and its copy could not be read, so the save started afresh and the copy is kept aside.
  /// LastVisitLost: the save's log held a visit that could not be read, and a copy of it is kept.
  enum class Condition { Sound, RestoredFromCopy, StartedAfresh, CopyUnreadable, LastVisitLost };
  /// The number of the Condition in which the save was found, for as long as the player has not seen it. It comes
  /// in the same file as the save that took a damaged one's place, so a start that ends at any moment leaves the
  /// damaged save or the notice owed. The notice deletes it once dismissed.
  static constexpr std::string_view kNoticeOwed = "SaveNoticeOwed";
  /// The name under which a copy that could not be read is kept, for the notice of it.
  static constexpr std::string_view kCopyKeptAs = "SaveCopyKeptAs";

  /// Far beyond the save of a player who has everything, and within what a start can hold in memory.
  static constexpr std::size_t kLargestSave = 64 << 20;

  /// Makes the folder if need be. Throws a line for the player when it cannot be written or another game has it.
  /// No copy is kept, or read back, of a save larger than `largestCopy`.
  explicit SaveFile(std::filesystem::path folder, std::size_t largestCopy = kLargestSave);
  ~SaveFile() override;

  /// As long as the notice of it is owed.
  Condition FoundCondition() const { return condition_; }
  const std::filesystem::path& Folder() const { return folder_; }

  StringMap<SavedValue> Load() override;
  Written Commit(const std::vector<SaveChange>& changes) override;
  WriteFault Place() const override;
  void Checkpoint() override;

private:
  class FolderLock;
  bool TryOpen();
  /// A save that can be read but not written is set aside once what it holds stands at its place in a save that can.
  bool CarryOver(std::string_view held, bool mayBeNew);
  void Recover();
  /// The save is kept under a free name that says what it was (damaged, or carried whole into a new one), its journal
  /// and log beside it. Only a damaged one owes the player a notice.
  void SetAsideSave(std::string_view kind) const;
  void ReplaceSave(std::string_view bytes) const;
  void KeepCopy() const;

  std::filesystem::path folder_, save_, copy_;
  std::size_t largestCopy_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<SaveDatabase> database_;
  Condition condition_ = Condition::Sound;
  bool lastVisitLost_ = false;
};

} // namespace zestova
