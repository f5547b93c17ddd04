#include "engine/save/save_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/folder_lock.h"
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_image.h"
#include "engine/save/save_writer.h"
#include "engine/save/set_aside.h"
#include "engine/save/try_again.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <functional>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// The file system of the folder has room for bytes but not for one more file: a full disk of another kind.
bool HoldsNoMoreFiles(const fs::path& folder) {
  struct statvfs room {};
  return statvfs(folder.c_str(), &room) == 0 && room.f_files > 0 && room.f_favail == 0 && room.f_bavail > 0;
}

/// A write of the start that failed: why, the system's error number, and the file that it was writing.
struct Failure {
  WriteFault fault = WriteFault::None;
  int error = 0;
  std::string_view file;
};

/// A line for the player that names what the system saw when the save could not be written.
std::runtime_error Unwritable(const fs::path& folder, const Failure& failure) {
  const auto [fault, error, file] = failure;
  std::string cause(Cause(fault));
  if (fault == WriteFault::DiskFull && HoldsNoMoreFiles(folder)) cause += ": it has room for no more files";
  // The system's own words say more where there are several causes of the kind.
  if (error != 0 && (fault == WriteFault::NotWritable || fault == WriteFault::InTheWay)) cause = std::strerror(error);
  if (error != 0 && fault == WriteFault::DiskError) cause += fmt::format(": {}", std::strerror(error));
  // Of one file alone, where it stands or where the disk failed it: the line names it.
  if (!file.empty() && (fault == WriteFault::DiskError || fault == WriteFault::InTheWay))
    cause += fmt::format(", writing {}", file);
  return std::runtime_error(fmt::format("The game cannot save in {} ({}). {} or choose another with --data-dir.",
                                        folder.string(), cause, Remedy(fault)));
}

std::runtime_error Unwritable(const fs::path& folder, WriteFault fault, int error) {
  return Unwritable(folder, Failure{fault, error, {}});
}

/// A write that fails for a moment (a disk that is waking, a network folder) is tried again, as a start's reads are;
/// a cause that another try cannot mend (a full disk, a folder that is not writable) is told at once.
void WriteOrStop(const fs::path& folder, const std::function<Failure()>& write) {
  Failure failure;
  TryAgain([&] {
    failure = write();
    errno = failure.fault == WriteFault::DiskError && failure.error == 0 ? EIO : failure.error;
    return failure.fault == WriteFault::None;
  });
  if (failure.fault != WriteFault::None) throw Unwritable(folder, failure);
}

SaveCondition OwedCondition(const StringMap<SavedValue>& values) {
  using enum SaveCondition;
  const auto owed = values.find(kNoticeOwed);
  const int* number = owed == values.end() ? nullptr : std::get_if<int>(&owed->second);
  if (!number || *number < int(RestoredFromCopy) || *number > int(LastVisitLost)) return Sound;
  return SaveCondition(*number);
}

std::vector<SaveChange> AsChanges(const StringMap<SavedValue>& values) {
  std::vector<SaveChange> changes;
  changes.reserve(values.size());
  for (const auto& [key, value] : values) changes.push_back({key, value});
  return changes;
}

} // namespace

SaveFile::SaveFile(fs::path folder, std::size_t largestCopy) : folder_(std::move(folder)), largestCopy_(largestCopy) {
  std::error_code made;
  fs::create_directories(folder_, made);
  if (made) throw Unwritable(folder_, WriteFaultOf(made.value()), made.value());
  if (access(folder_.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder_, WriteFaultOf(errno), errno);
  lock_ = std::make_unique<FolderLock>(folder_);

  SaveStart start = StartSave(folder_, largestCopy_);
  loaded_ = std::move(start.image.values);
  generation_ = start.image.generation;
  condition_ = OwedCondition(loaded_);
  database_ = std::make_unique<PrefsDatabase>();
  writer_ = std::make_unique<SaveWriter>(folder_);
  database_->Write(AsChanges(loaded_), std::uint32_t(generation_));
  const std::string bytes = database_->Bytes();
  if (start.writeWhole) {
    // The start may wait for the disk: what it decided is there before the game goes on.
    WriteOrStop(folder_, [&] {
      if (const Written written = writer_->Write(bytes, generation_, lock_->Open()); !written)
        return Failure{written.fault, errno, "save.db.new"};
      if (const WriteFault synced = writer_->WaitForSync(); synced != WriteFault::None)
        return Failure{synced, writer_->SyncError(), "save.db"};
      return Failure{};
    });
    if (start.carried) {
      for (const std::string_view suffix : {kLogSuffix, kJournalSuffix})
        unlink(Beside(folder_ / "save.db", suffix).c_str());
      SyncFolder(folder_);
    }
  } else if (SyncFound())
    writer_->Found(generation_);
  if (start.keepCopy) KeepCopy(bytes);
}

bool SaveFile::SyncFound() const {
  // A save that a killed game wrote a moment ago may be in the system's memory alone, and a power cut would take it.
  const int file = open((folder_ / "save.db").c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (file < 0) return false;
  const bool synced = fsync(file) == 0;
  close(file);
  const int folder = lock_->Open();
  if (folder < 0) return false;
  // A file system that cannot sync a folder keeps its renames all the same.
  const bool folderSynced = fsync(folder) == 0 || errno == EINVAL;
  close(folder);
  return synced && folderSynced;
}

SaveFile::~SaveFile() = default;

void SaveFile::KeepCopy(const std::string& bytes) const {
  const fs::path copy = folder_ / "save.last-good.db";
  if (bytes.size() > largestCopy_) {
    LogError("The save is not copied, since no start would read the copy back ({}): the copy from an earlier start is "
             "kept",
             DamageOf(ReadFault::TooLarge, largestCopy_));
    return;
  }
  // A folder that cannot take the copy cannot take the next commit either: the player is told now, not after a level.
  WriteOrStop(folder_, [&] {
    Written written = ReplaceFile(copy, bytes);
    // Nothing but a folder refuses to be replaced; it goes aside like a damaged copy.
    struct stat status {};
    if (!written && lstat(copy.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
      SetAsideSave(copy, "damaged", false);
      written = ReplaceFile(copy, bytes);
    }
    return written ? Failure{} : Failure{written.fault, errno, "save.last-good.db"};
  });
}

StringMap<SavedValue> SaveFile::Load() {
  return loaded_;
}

Written SaveFile::WriteWhole(const std::vector<SaveChange>& changes) {
  const std::uint64_t next = generation_ + 1;
  try {
    database_->Write(changes, std::uint32_t(next));
  } catch (const std::exception& error) {
    LogError("The save's changes cannot be held: {}", error.what());
    return {WriteFault::DiskError};
  }
  const Written written = writer_->Write(database_->Bytes(), next, lock_->Open());
  if (written) generation_ = next;
  return written;
}

Written SaveFile::Commit(const std::vector<SaveChange>& changes) {
  // Written anywhere else, the changes would be lost at the next start: they wait for the folder to be back.
  if (const WriteFault away = lock_->Here(); away != WriteFault::None) return {away};
  return WriteWhole(changes);
}

WriteFault SaveFile::Keep() {
  if (const WriteFault away = lock_->Here(); away != WriteFault::None) return away;
  // A save removed while the game ran is written again, whole.
  struct stat status {};
  if (lstat((folder_ / "save.db").c_str(), &status) != 0 || !S_ISREG(status.st_mode))
    if (const Written written = WriteWhole({}); !written) return written.fault;
  return writer_->WaitForSync();
}

std::uint64_t SaveFile::SyncedGeneration() const {
  return writer_->Synced();
}

} // namespace zestova
