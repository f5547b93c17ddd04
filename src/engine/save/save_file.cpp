#include "engine/save/save_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/last_good_copy.h"
#include "engine/save/save_database.h"
#include "engine/save/save_header.h"
#include "engine/save/save_place.h"
#include "engine/save/side_files.h"

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// A line for the player that names what the system saw when the save could not be opened.
std::runtime_error Unwritable(const fs::path& folder, WriteFault fault, std::string_view detail) {
  // The system's own words say more than the cause where there are several of its kind.
  std::string cause(detail);
  if (fault == WriteFault::DiskError || fault == WriteFault::InTheWay)
    cause = fmt::format("{}: {}", Cause(fault), detail);
  else if (fault == WriteFault::DiskFull && HoldsNoMoreFiles(folder))
    cause = fmt::format("{}: it has room for no more files", Cause(fault));
  else if (fault != WriteFault::NotWritable)
    cause = Cause(fault);
  return std::runtime_error(fmt::format("The game cannot save in {} ({}). {} or choose another with --data-dir.",
                                        folder.string(), cause, Remedy(fault)));
}

/// What could not be done, with the cause of the system call that failed just now.
std::runtime_error Unwritable(const fs::path& folder, std::string_view what) {
  const WriteFault fault = WriteFaultOf(errno);
  return Unwritable(folder, fault == WriteFault::None ? WriteFault::DiskError : fault, what);
}

/// The cause of the system call that failed just now, and the system's words for it.
std::runtime_error Unwritable(const fs::path& folder) {
  const int error = errno;
  return Unwritable(folder, WriteFaultOf(error), std::strerror(error));
}

/// What a save set aside was: damaged, so that the player is told, or carried whole into a new one.
constexpr std::string_view kDamaged = "damaged", kCarried = "carried";

fs::path AsideName(const fs::path& folder, int number, std::string_view kind = kDamaged) {
  return folder / fmt::format("save.{}-{}.db", kind, number);
}

/// SQLite's rollback journal, its log and the log's index, in the order in which it looks for them.
constexpr std::string_view kJournal = "-journal", kLog = "-wal", kIndex = "-shm";

fs::path SideFile(const fs::path& save, std::string_view suffix) {
  return save.string() + std::string(suffix);
}

bool Stands(const fs::path& file, fs::file_type type = fs::file_type::none) {
  std::error_code error;
  const fs::file_type found = fs::symlink_status(file, error).type();
  return type == fs::file_type::none ? found != fs::file_type::not_found && found != fs::file_type::none
                                     : found == type;
}

/// Linked rather than moved, so that a start that ends in the middle leaves the damaged save where it was. A link
/// costs neither time nor space, whatever the size, and never follows a link that it keeps.
std::optional<fs::path> LinkToFreeName(const fs::path& file, std::string_view kind) {
  const fs::path folder = file.parent_path();
  int number = 1;
  for (;; ++number) {
    if (linkat(AT_FDCWD, file.c_str(), AT_FDCWD, AsideName(folder, number, kind).c_str(), 0) == 0)
      return AsideName(folder, number, kind);
    if (errno != EEXIST) break;
  }
  // A file system without links: a regular file is copied, to a name under which nothing stands.
  if (!Stands(file, fs::file_type::regular)) return std::nullopt;
  while (Stands(AsideName(folder, number, kind))) ++number;
  fs::copy_file(file, AsideName(folder, number, kind));
  return AsideName(folder, number, kind);
}

std::optional<fs::path> MoveToDamaged(const fs::path& file) {
  return MoveToFreeName(file, [&](int number) { return AsideName(file.parent_path(), number); });
}

SaveFile::Condition OwedCondition(const StringMap<SavedValue>& values) {
  using enum SaveFile::Condition;
  const auto owed = values.find(SaveFile::kNoticeOwed);
  const int* number = owed == values.end() ? nullptr : std::get_if<int>(&owed->second);
  if (!number || *number < int(RestoredFromCopy) || *number > int(LastVisitLost)) return Sound;
  return SaveFile::Condition(*number);
}

SaveChange NoticeOwed(SaveFile::Condition condition) {
  return {std::string(SaveFile::kNoticeOwed), SavedValue(int(condition))};
}

} // namespace

/// The system drops the lock with the process, so a crash never leaves a stale one.
class SaveFile::FolderLock {
public:
  explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (descriptor_ < 0) throw Unwritable(folder);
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

SaveFile::SaveFile(fs::path folder, std::size_t largestCopy)
    : folder_(std::move(folder)), save_(folder_ / "save.db"), copy_(folder_ / "save.last-good.db"),
      largestCopy_(largestCopy) {
  try {
    fs::create_directories(folder_);
    if (access(folder_.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder_);
    lock_ = std::make_unique<FolderLock>(folder_);
    if (!TryOpen()) Recover();
    condition_ = OwedCondition(database_->ReadAll());
    if (lastVisitLost_ && condition_ == Condition::Sound) {
      database_->Write({NoticeOwed(Condition::LastVisitLost)});
      condition_ = Condition::LastVisitLost;
    }
    KeepCopy();
  } catch (const fs::filesystem_error& error) {
    throw Unwritable(folder_, WriteFaultOf(error.code().value()), error.code().message());
  } catch (const DatabaseError& error) {
    throw Unwritable(folder_, error.fault, fmt::format("save.db: {}", error.what()));
  }
}

SaveFile::~SaveFile() = default;

bool SaveFile::TryOpen() {
  lastVisitLost_ = SideFiles(save_).LastVisitLost();
  if (Stands(save_) && !Stands(save_, fs::file_type::regular)) {
    LogError("The save is damaged: it is not a regular file");
    return false;
  }
  // Once there is a copy the save has been whole, so an empty file has lost its contents.
  const bool mayBeNew = !fs::exists(save_) || !fs::exists(copy_);
  try {
    database_ = std::make_unique<SaveDatabase>(save_, mayBeNew);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    // Only a header that SQLite would not have written: every row may still be sound.
    const FileBytes held = ReadRegularFile(save_, kLargestSave);
    if (held.bytes && HasOddHeader(*held.bytes) && CarryOver(*held.bytes, false)) {
      LogError("The save's header is not SQLite's ({}): what it holds is carried into a new one", error.what());
      return true;
    }
    LogError("The save is damaged: {}", error.what());
    return false;
  }
  if (database_->Writable()) return true;
  LogError("The save can be read but not written: what it holds is carried into a new one");
  const std::string held = database_->Snapshot();
  database_.reset();
  return CarryOver(held, mayBeNew);
}

bool SaveFile::CarryOver(std::string_view held, bool mayBeNew) {
  std::string carried;
  try {
    carried = SaveDatabase::Changed(held, {}, mayBeNew);
  } catch (const DatabaseError& error) {
    if (!error.damaged) throw;
    LogError("What the save holds cannot be carried over: {}", error.what());
    return false;
  }
  SetAsideSave(kCarried);
  ReplaceSave(carried);
  database_ = std::make_unique<SaveDatabase>(save_, false);
  return true;
}

void SaveFile::Recover() {
  // The save that takes the damaged one's place is whole, notice and all, before anything on the disk changes.
  const LastGoodCopy copy(copy_, largestCopy_);
  LastGoodCopy::Restore lastGood = copy.Read({NoticeOwed(Condition::RestoredFromCopy)});
  if (lastGood.found == LastGoodCopy::Found::Unreadable) {
    // Moved first, for the notice to say where it is.
    const std::optional<fs::path> kept = copy.KeepUnreadable();
    lastGood.save = SaveDatabase::Changed("", {NoticeOwed(Condition::CopyUnreadable),
                                               {std::string(kCopyKeptAs), (kept ? *kept : copy_).filename().string()}});
  } else if (lastGood.found != LastGoodCopy::Found::Restored) {
    lastGood.save = SaveDatabase::Changed("", {NoticeOwed(Condition::StartedAfresh)});
  }

  SetAsideSave(kDamaged);
  ReplaceSave(lastGood.save);
  if (lastGood.found == LastGoodCopy::Found::Damaged && !MoveToDamaged(copy_))
    throw Unwritable(folder_, "the damaged copy of the save cannot be set aside");
  database_ = std::make_unique<SaveDatabase>(save_, false);
}

void SaveFile::SetAsideSave(std::string_view kind) const {
  // A folder cannot be linked: it goes aside once the new save stands in its place.
  std::optional<fs::path> aside;
  if (Stands(save_) && !Stands(save_, fs::file_type::directory)) {
    aside = LinkToFreeName(save_, kind);
    if (!aside) throw Unwritable(folder_, fmt::format("the {} save cannot be set aside", kind));
  }
  // Played into the save that takes its place, the old save's journal or log would damage that too.
  for (const std::string_view suffix : {kJournal, kLog}) {
    const fs::path file = SideFile(save_, suffix);
    if (!Stands(file)) continue;
    const bool moved = aside ? MoveToFreeName(file,
                                              [&](int number) {
                                                return SideFile(*aside, suffix).string() +
                                                       (number == 1 ? "" : fmt::format(".damaged-{}", number));
                                              })
                                   .has_value()
                             : SetAside(file).has_value();
    if (!moved) throw Unwritable(folder_, fmt::format("{} cannot be set aside", file.filename().string()));
  }
  fs::remove(SideFile(save_, kIndex));
}

void SaveFile::ReplaceSave(std::string_view bytes) const {
  const FolderSyncAtEnd durable(folder_);
  if (!Stands(save_, fs::file_type::directory)) {
    if (const Written written = ReplaceFile(save_, bytes); !written)
      throw Unwritable(folder_, written.fault, "the damaged save cannot be replaced");
    return;
  }
  // The folder and the new save change places in one step, and only then does the folder go aside.
  const fs::path beside = save_.string() + ".new";
  if (const Written written = WriteNewFile(beside, bytes); !written)
    throw Unwritable(folder_, written.fault, "the damaged save cannot be replaced");
  if (renameat2(AT_FDCWD, beside.c_str(), AT_FDCWD, save_.c_str(), RENAME_EXCHANGE) == 0) {
    if (!MoveToDamaged(beside)) LogError("The damaged save stays as {}", beside.filename().string());
    return;
  }
  // A file system that cannot swap them: for a moment, there is no save.
  if (!MoveToDamaged(save_) || std::rename(beside.c_str(), save_.c_str()) != 0)
    throw Unwritable(folder_, "the damaged save cannot be replaced");
}

void SaveFile::KeepCopy() const {
  const std::string snapshot = database_->Snapshot();
  const LastGoodCopy copy(copy_, largestCopy_);
  if (!copy.Takes(snapshot) || !copy.MayBeReplaced()) return;
  if (ReplaceFile(copy_, snapshot)) return;
  // Nothing but a folder refuses to be replaced; it goes aside like a damaged copy.
  if (Stands(copy_, fs::file_type::directory) && MoveToDamaged(copy_) && ReplaceFile(copy_, snapshot)) return;
  LogError("The copy of the save could not be written");
}

StringMap<SavedValue> SaveFile::Load() {
  return database_->ReadAll();
}

Written SaveFile::Commit(const std::vector<SaveChange>& changes) {
  // Written anywhere else, the changes would be lost at the next start: they wait for the save to be back.
  if (const WriteFault away = Place(); away != WriteFault::None) return {away};
  try {
    database_->Write(changes);
    return {};
  } catch (const DatabaseError& error) {
    return {error.fault};
  }
}

WriteFault SaveFile::Place() const {
  return SaveAtItsPath(save_);
}

void SaveFile::Checkpoint() {
  try {
    database_->Checkpoint();
  } catch (const DatabaseError& error) {
    LogError("The save's log stays where it is: {}", error.what());
  }
}

} // namespace zestova
