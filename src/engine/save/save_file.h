#pragma once

#include "engine/save/save_store.h"

#include <filesystem>
#include <memory>

namespace zestova {

class SaveDatabase;

/// The save as `save.db`, an SQLite file in the data folder, which it keeps locked for as long as it lives.
/// Each start keeps a last good copy. A damaged save is set aside, never overwritten, and that copy takes its place.
class SaveFile final : public SaveMedium {
public:
  enum class Condition { Sound, RestoredFromCopy, StartedAfresh };

  /// Makes the folder if need be. Throws a line for the player when it cannot be written or another game has it.
  explicit SaveFile(std::filesystem::path folder);
  ~SaveFile() override;

  Condition FoundCondition() const { return condition_; }
  const std::filesystem::path& Folder() const { return folder_; }

  StringMap<SavedValue> Load() override;
  bool Commit(const std::vector<SaveChange>& changes) override;
  void Checkpoint() override;

private:
  class FolderLock;
  bool TryOpen();
  void Recover();
  void ReplaceSave(std::string_view bytes) const;

  std::filesystem::path folder_, save_, copy_;
  std::unique_ptr<FolderLock> lock_;
  std::unique_ptr<SaveDatabase> database_;
  Condition condition_ = Condition::Sound;
};

} // namespace zestova
