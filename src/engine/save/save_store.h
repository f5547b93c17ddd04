#pragma once

#include "engine/core/signal.h"
#include "engine/core/string_map.h"
#include "engine/core/write_fault.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace zestova {

using SavedValue = std::variant<int, float, std::string>;

/// A key that was written, or deleted when it has no value.
struct SaveChange {
  std::string key;
  std::optional<SavedValue> value;
};

/// Where the save lives between runs.
class SaveMedium {
public:
  virtual ~SaveMedium() = default;
  virtual StringMap<SavedValue> Load() = 0;
  /// Stores all of the changes or none of them, and says why not.
  virtual Written Commit(const std::vector<SaveChange>& changes) = 0;
  /// For the end of a run: makes sure that all that was stored is on the disk where the next start will look, and
  /// says why not.
  virtual WriteFault Keep() { return WriteFault::None; }
  /// The number of the last commit that went through, counting up over the life of the save.
  virtual std::uint64_t Generation() const { return 0; }
  /// The number of the last commit that is on the disk itself, safe from a power cut.
  virtual std::uint64_t SyncedGeneration() const { return Generation(); }
};

/// The player's persistent values. Reads and writes go to memory; the run commits what changed once a frame,
/// so a purchase and its price are stored together or not at all. A value of another kind reads as missing.
class SaveStore {
public:
  /// Without a medium nothing outlives the store.
  explicit SaveStore(SaveMedium* medium = nullptr);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  /// Flags are the texts "true" and "false".
  bool Flag(std::string_view key, bool fallback = false) const;
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const SavedValue* Find(std::string_view key) const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value);
  void SetFlag(std::string_view key, bool value) { SetString(key, value ? "true" : "false"); }
  void Set(std::string_view key, SavedValue value);
  /// Adds to an integer (missing counts as 0) without ever wrapping round, and returns the sum.
  int Add(std::string_view key, int amount);
  void Delete(std::string_view key);
  void DeleteAll();

  /// Stores what changed, now. After a failure the changes stay pending for the next commit.
  bool Commit();
  /// Commits, and then makes sure that all that was stored is where the next start will look: for the end of a run.
  bool Keep();
  /// True from a failed commit until one succeeds.
  bool Failing() const { return fault_ != WriteFault::None; }
  /// Why the last commit failed.
  WriteFault Fault() const { return fault_; }
  const StringMap<SavedValue>& All() const { return values_; }
  /// Changes made since the last commit that went through.
  bool Pending() const { return !changed_.empty(); }
  /// See SaveMedium: with no medium, every commit is as safe as it will ever be.
  std::uint64_t Generation() const { return medium_ ? medium_->Generation() : 0; }
  std::uint64_t SyncedGeneration() const { return medium_ ? medium_->SyncedGeneration() : 0; }

  /// At the end of each Keep, whether or not it went through: what SyncedGeneration counts then is on the disk, and
  /// no frame may come after it to say so.
  Signal<> kept;

private:
  void MarkChanged(std::string_view key);

  SaveMedium* medium_;
  StringMap<SavedValue> values_;
  std::vector<std::string> changed_;
  WriteFault fault_ = WriteFault::None;
};

/// A composite key: `Key("r6l", 3)` is "r6l3".
std::string Key(std::string_view name, int number);

} // namespace zestova
