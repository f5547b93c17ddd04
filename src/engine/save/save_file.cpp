#include "engine/save/save_file.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/save_database.h"
#include "engine/save/save_place.h"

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

/// Far beyond the save of a player who has everything, and within what a start can hold in memory.
constexpr std::size_t kLargestSave = 64 << 20;

fs::path DamagedName(const fs::path& folder, int number) {
  return folder / fmt::format("save.damaged-{}.db", number);
}

/// SQLite's rollback journal, its log and the log's index, in the order in which it looks for them.
constexpr std::string_view kJournal = "-journal", kLog = "-wal", kIndex = "-shm";
constexpr std::string_view kSideFiles[] = {kJournal, kLog, kIndex};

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
std::optional<fs::path> LinkToFreeName(const fs::path& file) {
  const fs::path folder = file.parent_path();
  int number = 1;
  for (;; ++number) {
    if (linkat(AT_FDCWD, file.c_str(), AT_FDCWD, DamagedName(folder, number).c_str(), 0) == 0)
      return DamagedName(folder, number);
    if (errno != EEXIST) break;
  }
  // A file system without links: a regular file is copied, to a name under which nothing stands.
  if (!Stands(file, fs::file_type::regular)) return std::nullopt;
  while (Stands(DamagedName(folder, number))) ++number;
  fs::copy_file(file, DamagedName(folder, number));
  return DamagedName(folder, number);
}

std::optional<fs::path> MoveToDamaged(const fs::path& file) {
  return MoveToFreeName(file, [&](int number) { return DamagedName(file.parent_path(), number); });
}

SaveFile::Condition OwedCondition(const StringMap<SavedValue>& values) {
  using enum SaveFile::Condition;
  const auto owed = values.find(SaveFile::kNoticeOwed);
  const int* number = owed == values.end() ? nullptr : std::get_if<int>(&owed->second);
  if (!number || (*number != int(RestoredFromCopy) && *number != int(StartedAfresh))) return Sound;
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

SaveFile::SaveFile(fs::path folder)
    : folder_(std::move(folder)), save_(folder_ / "save.db"), copy_(folder_ / "save.last-good.db") {
  try {
    fs::create_directories(folder_);
    if (access(folder_.c_str(), W_OK | X_OK) != 0) throw Unwritable(folder_);
    lock_ = std::make_unique<FolderLock>(folder_);
    if (!TryOpen()) Recover();
    condition_ = OwedCondition(database_->ReadAll());
    KeepCopy();
  } catch (const fs::filesystem_error& error) {
    throw Unwritable(folder_, WriteFaultOf(error.code().value()), error.code().message());
  } catch (const DatabaseError& error) {
    throw Unwritable(folder_, error.fault, fmt::format("save.db: {}", error.what()));
  }
}

SaveFile::~SaveFile() = default;

void SaveFile::SetAsideSideFiles() const {
  for (const std::string_view suffix : kSideFiles) {
    // SQLite would follow a link, wait for ever on a pipe, and stop at a folder. None of these can hold what it
    // wrote for the game, so nothing is lost with them, and the save opens with what save.db holds.
    const fs::path file = SideFile(save_, suffix);
    const bool foreign =
        Stands(file) && (!Stands(file, fs::file_type::regular) || (suffix == kJournal && JournalNamesAnother(file)));
    if (!foreign) continue;
    LogError("{} is not the save's own, and is set aside", file.filename().string());
    if (!SetAside(file)) throw Unwritable(folder_, fmt::format("{} cannot be set aside", file.filename().string()));
  }
}

bool SaveFile::TryOpen() {
  SetAsideSideFiles();
  if (Stands(save_) && !Stands(save_, fs::file_type::regular)) {
    LogError("The save is damaged: it is not a regular file");
    return false;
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
  // The save that takes the damaged one's place is whole, notice and all, before anything on the disk changes.
  std::string replacement;
  const FileBytes lastGood = ReadRegularFile(copy_, kLargestSave);
  bool copyDamaged = lastGood.Damaged();
  if (lastGood.bytes) {
    try {
      replacement = SaveDatabase::Changed(*lastGood.bytes, NoticeOwed(Condition::RestoredFromCopy));
    } catch (const DatabaseError& error) {
      if (!error.damaged) throw;
      LogError("The copy of the save is damaged: {}", error.what());
      copyDamaged = true;
    }
  } else if (copyDamaged) {
    LogError("The copy of the save is damaged: {}", DamageOf(lastGood.fault, kLargestSave));
  }
  if (replacement.empty()) replacement = SaveDatabase::Changed("", NoticeOwed(Condition::StartedAfresh));

  SetAsideDamaged();
  ReplaceSave(replacement);
  if (copyDamaged && !MoveToDamaged(copy_))
    throw Unwritable(folder_, "the damaged copy of the save cannot be set aside");
  database_ = std::make_unique<SaveDatabase>(save_, false);
}

void SaveFile::SetAsideDamaged() const {
  // A folder cannot be linked: it goes aside once the new save stands in its place.
  std::optional<fs::path> aside;
  if (Stands(save_) && !Stands(save_, fs::file_type::directory)) {
    aside = LinkToFreeName(save_);
    if (!aside) throw Unwritable(folder_, "the damaged save cannot be set aside");
  }
  // Played into the save that takes its place, the damaged save's journal or log would damage that too.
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
