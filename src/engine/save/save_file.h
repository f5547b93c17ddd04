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
  /// LastVisitLost: the save's log held a visit that could not be read, and a copy of it is kept.
  enum class Condition { Sound, RestoredFromCopy, StartedAfresh, LastVisitLost };
  /// The number of the Condition in which the save was found, for as long as the player has not seen it. It comes
  /// in the same file as the save that took a damaged one's place, so a start that ends at any moment leaves the
  /// damaged save or the notice owed. The notice deletes it once dismissed.
  static constexpr std::string_view kNoticeOwed = "SaveNoticeOwed";

  /// Makes the folder if need be. Throws a line for the player when it cannot be written or another game has it.
  explicit SaveFile(std::filesystem::path folder);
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
  void Recover();
  /// The damaged save is kept under a free name, its journal and log beside it.
  void SetAsideDamaged() const;
  void ReplaceSave(std::string_view bytes) const;
  void KeepCopy() const;

  std::filesystem::path folder_, save_, copy_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<SaveDatabase> database_;
  Condition condition_ = Condition::Sound;
  bool lastVisitLost_ = false;
};

} // namespace zestova
