#include "engine/save/save_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/save_database.h"

#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

std::runtime_error Unwritable(const fs::path& folder, std::string_view reason) {
  return std::runtime_error(
      fmt::format("The game cannot save in {} ({}). Make that folder writable or choose another with --data-dir.",
                  folder.string(), reason));
}

/// Far beyond the save of a player who has everything, and within what a start can hold in memory.
constexpr std::size_t kLargestSave = 64 << 20;

fs::path FreeNameForDamaged(const fs::path& folder) {
  for (int number = 1;; ++number) {
    fs::path name = folder / fmt::format("save.damaged-{}.db", number);
    if (!fs::exists(name)) return name;
  }
}

} // namespace

/// The system drops the lock with the process, so a crash never leaves a stale one.
class SaveFile::FolderLock {
public:
  explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw Unwritable(folder, std::strerror(errno));
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw std::runtime_error(fmt::format(
        "The game is already running on the save in {}. Close it first, or choose another folder with --data-dir.",
        folder.string()));
  }
  FolderLock(const FolderLock&) = delete;
  ~FolderLock() { close(descriptor_); }

private:
  int descriptor_;
};

SaveFile::SaveFile(fs::path folder)
    : folder_(std::move(folder)), save_(folder_ / "save.db"), copy_(folder_ / "save.last-good.db") {
  try {
    fs::create_directories(folder_);
    if (access(folder_.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder_, std::strerror(errno));
    lock_ = std::make_unique<FolderLock>(folder_);
    if (!TryOpen()) Recover();
    if (!ReplaceFile(copy_, database_->Snapshot())) LogError("The copy of the save could not be written");
  } catch (const fs::filesystem_error& error) {
    throw Unwritable(folder_, error.code().message());
  } catch (const DatabaseError& error) {
    throw Unwritable(folder_, fmt::format("save.db: {}", error.what()));
  }
}

SaveFile::~SaveFile() = default;

bool SaveFile::TryOpen() {
  // SQLite would write through a link to wherever it leads, and wait for ever on a pipe.
  for (const fs::path& file : {save_, fs::path(save_.string() + "-wal"), fs::path(save_.string() + "-shm")}) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
      LogError("The save is damaged: {} is not a regular file", file.filename().string());
      return false;
    }
  }
  // Once there is a copy the save has been whole, so an empty file has lost its contents.
  const bool mayBeNew = !fs::exists(save_) || !fs::exists(copy_);
  try {
    database_ = std::make_unique<SaveDatabase>(save_, mayBeNew);
    return true;
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    LogError("The save is damaged: {}", error.what());
    return false;
  }
}

void SaveFile::Recover() {
  // Linked or copied rather than moved: a kill in the middle must not leave a folder that looks like a new player's.
  // A link costs neither time nor space, whatever the size, and never follows a link that stands in its place.
  const fs::path aside = FreeNameForDamaged(folder_);
  if (fs::exists(fs::symlink_status(save_)) && linkat(AT_FDCWD, save_.c_str(), AT_FDCWD, aside.c_str(), 0) != 0)
    fs::copy_file(save_, aside);
  const fs::path log = save_.string() + "-wal";
  if (fs::exists(fs::symlink_status(log))) fs::rename(log, aside.string() + "-wal");

  const FileBytes lastGood = ReadRegularFile(copy_, kLargestSave);
  if (lastGood.bytes) {
    ReplaceSave(*lastGood.bytes);
    condition_ = Condition::RestoredFromCopy;
    if (TryOpen()) return;
  } else if (lastGood.Damaged()) {
    LogError("The copy of the save is damaged: {}", DamageOf(lastGood.fault, kLargestSave));
  }
  if (lastGood.bytes || lastGood.Damaged()) fs::rename(copy_, FreeNameForDamaged(folder_));
  ReplaceSave("");
  condition_ = Condition::StartedAfresh;
  database_ = std::make_unique<SaveDatabase>(save_, true);
}

void SaveFile::ReplaceSave(std::string_view bytes) const {
  fs::remove(save_.string() + "-shm");
  if (!ReplaceFile(save_, bytes)) throw Unwritable(folder_, "the damaged save cannot be replaced");
}

StringMap<SavedValue> SaveFile::Load() {
  return database_->ReadAll();
}

bool SaveFile::Commit(const std::vector<SaveChange>& changes) {
  try {
    database_->Write(changes);
    return true;
  } catch (const DatabaseError&) {
    return false;
  }
}

void SaveFile::Checkpoint() {
  try {
    database_->Checkpoint();
  } catch (const DatabaseError& error) {
    LogError("The save's log stays where it is: {}", error.what());
  }
}

} // namespace zestova
