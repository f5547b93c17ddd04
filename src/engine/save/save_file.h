#pragma once

#include "engine/save/save_condition.h"
#include "engine/save/save_start.h"
#include "engine/save/save_store.h"

#include <filesystem>
#include <memory>

namespace zestova {

class FolderLock;
class PrefsDatabase;
class SaveWriter;

/// The save as `save.db` in the data folder, which it holds for as long as it lives. The game's database is kept in
/// memory, and each commit writes it whole (SaveWriter), so SQLite never opens a file of the player's in place. Each
/// start reads and checks the files first (StartSave) and keeps a last good copy, `save.last-good.db`, of a save that
/// it found whole. The run owns one for the life of the game.
class SaveFile final : public SaveMedium {
public:
  using Condition = SaveCondition;
  static constexpr std::string_view kNoticeOwed = zestova::kNoticeOwed;
  static constexpr std::string_view kCopyKeptAs = zestova::kCopyKeptAs;
  static constexpr std::size_t kLargestSave = zestova::kLargestSave;

  /// Makes the folder if need be. Throws a line for the player when it cannot be read or written, another game has
  /// it, or a file of it cannot be read (SaveReadError). No copy is kept, or read back, of a save larger than
  /// `largestCopy`.
  explicit SaveFile(std::filesystem::path folder, std::size_t largestCopy = kLargestSave);
  ~SaveFile() override;

  /// As long as the notice of it is owed.
  Condition FoundCondition() const { return condition_; }
  const std::filesystem::path& Folder() const { return folder_; }

  StringMap<SavedValue> Load() override;
  Written Commit(const std::vector<SaveChange>& changes) override;
  WriteFault Keep() override;
  std::uint64_t Generation() const override { return generation_; }
  std::uint64_t SyncedGeneration() const override;

private:
  /// Writes the database whole under the next generation.
  Written WriteWhole(const std::vector<SaveChange>& changes);
  /// Throws a line for the player when it cannot be written.
  void KeepCopy(const std::string& bytes) const;
  /// Syncs the save that the start found in place, with its folder: whether it is on the disk now.
  bool SyncFound() const;

  std::filesystem::path folder_;
  std::size_t largestCopy_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<PrefsDatabase> database_;
  std::unique_ptr<SaveWriter> writer_;
  StringMap<SavedValue> loaded_;
  Condition condition_ = Condition::Sound;
  std::uint64_t generation_ = 0;
};

} // namespace zestova
