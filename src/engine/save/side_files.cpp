#include "engine/save/side_files.h"

#include "engine/core/descriptor.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/save_database.h"
#include "engine/save/save_log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// SQLite's rollback journal, its log and the log's index, in the order in which it looks for them.
enum class Side { Journal, Log, Index };
constexpr std::pair<Side, std::string_view> kSideFiles[] = {
    {Side::Journal, "-journal"}, {Side::Log, "-wal"}, {Side::Index, "-shm"}};

/// Never waits on a pipe or a device, and never follows a link.
constexpr int kOpening = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;

std::string Name(const fs::path& file) {
  return file.filename().string();
}

/// A line for the player that names the files, what the system said about them, and what helps.
std::runtime_error CannotSave(const fs::path& folder, std::string_view names, std::string_view what, int error,
                              std::string_view remedy) {
  return std::runtime_error(fmt::format("The game cannot save in {} ({} {}: {}). {} or choose another with --data-dir.",
                                        folder.string(), names, what, std::strerror(error), remedy));
}

std::runtime_error CannotSave(const fs::path& file, std::string_view what, int error, std::string_view remedy = {}) {
  return CannotSave(file.parent_path(), Name(file), what, error, remedy.empty() ? Remedy(WriteFaultOf(error)) : remedy);
}

/// "save.db", "save.db and save.db-wal", "save.db, save.db-journal and save.db-wal".
std::string Listed(const std::vector<std::string>& names) {
  std::string listed;
  for (std::size_t at = 0; at < names.size(); ++at)
    listed += (at == 0 ? "" : at + 1 == names.size() ? " and " : ", ") + names[at];
  return listed;
}

struct stat StatusOf(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) status.st_mode = 0;
  return status;
}

bool Stands(const fs::path& file) {
  struct stat status {};
  return lstat(file.c_str(), &status) == 0;
}

/// To "<file>.<why>", or "<file>.<why>-2" and on when that is taken, from `file` itself or from where it stands now.
std::optional<fs::path> MoveAside(const fs::path& file, std::string_view why, const fs::path& from = {}) {
  return MoveToFreeName(from.empty() ? file : from, [&](int number) {
    return fs::path(fmt::format("{}.{}{}", file.string(), why, number == 1 ? "" : fmt::format("-{}", number)));
  });
}

void MoveAsideOrRefuse(const fs::path& file, std::string_view why) {
  if (!MoveAside(file, why))
    throw CannotSave(file, "cannot be set aside", errno, fmt::format("Move {} out of that folder", Name(file)));
}

/// Every byte of `in`, from its start, into `out` and onto the disk. Zero, or the system's error number.
int CopyAll(int in, int out) {
  char buffer[1 << 16];
  for (off_t at = 0;;) {
    const ssize_t got = pread(in, buffer, sizeof buffer, at);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return errno;
    if (got == 0) return fsync(out) == 0 ? 0 : errno;
    for (ssize_t done = 0; done < got;) {
      const ssize_t wrote = write(out, buffer + done, std::size_t(got - done));
      if (wrote < 0 && errno == EINTR) continue;
      if (wrote <= 0) return wrote < 0 ? errno : ENOSPC;
      done += wrote;
    }
    at += got;
  }
}

/// A copy of the log under a free name beside it, made afresh and never through anything that stands there.
bool KeepCopy(const fs::path& log, int in) {
  // Far more than anyone keeps, and a bound on a folder that refuses every name.
  constexpr int kMostNames = 100'000;
  for (int number = 1; number <= kMostNames; ++number) {
    const fs::path copy = fmt::format("{}.damaged{}", log.string(), number == 1 ? "" : fmt::format("-{}", number));
    const Descriptor out(open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | kOpening, 0666));
    if (!out && errno == EEXIST) continue;
    if (out && CopyAll(in, out.Get()) == 0) return true;
    if (out) unlink(copy.c_str());
    return false;
  }
  return false;
}

/// The file's bytes go into a file of the game's own, which then takes its place in one step; the file itself is
/// kept aside.
void Carry(const fs::path& file, int in) {
  const fs::path beside = file.string() + ".new";
  if (const Written made = WriteNewFile(beside, {}); !made)
    throw CannotSave(file, "cannot be copied into a file of the game's own", errno);
  const Descriptor out(open(beside.c_str(), O_WRONLY | kOpening));
  if (const int error = out ? CopyAll(in, out.Get()) : errno; error != 0) {
    unlink(beside.c_str());
    throw CannotSave(file, "cannot be copied into a file of the game's own", error);
  }
  if (renameat2(AT_FDCWD, beside.c_str(), AT_FDCWD, file.c_str(), RENAME_EXCHANGE) == 0) {
    if (!MoveAside(file, "unwritable", beside)) LogError("{} stays as {}", Name(file), Name(beside));
    return;
  }
  // A file system that cannot swap them: for a moment the copy alone holds it.
  MoveAsideOrRefuse(file, "unwritable");
  if (std::rename(beside.c_str(), file.c_str()) != 0) throw CannotSave(file, "cannot be put back from its copy", errno);
}

} // namespace

SideFiles::SideFiles(const fs::path& save) : save_(save) {
  if (S_ISREG(StatusOf(save).st_mode)) MakeOwn(save, false);
  for (const auto& [side, suffix] : kSideFiles) {
    const fs::path file = save.string() + std::string(suffix);
    if (!Stands(file)) continue;
    // SQLite would follow a link, wait for ever on a pipe, and stop at a folder. None of these can hold what it
    // wrote for the game, so nothing is lost with them, and the save opens with what save.db holds.
    const bool foreign = !S_ISREG(StatusOf(file).st_mode) || (side == Side::Journal && JournalNamesAnother(file));
    if (foreign) {
      LogError("{} is not the save's own, and is set aside", Name(file));
      if (!SetAside(file)) throw CannotSave(file, "cannot be set aside", errno, "Move that aside");
      continue;
    }
    if (side == Side::Index) {
      // Rebuilt from the log whenever it is missing.
      if (const Descriptor both(open(file.c_str(), O_RDWR | kOpening)); !both && (errno == EACCES || errno == EPERM))
        MoveAsideOrRefuse(file, "unwritable");
      continue;
    }
    MakeOwn(file, side == Side::Log);
  }
  // Set aside, what they hold would be lost for good once the save goes on without it; the player can give them back.
  if (!unreadable_.empty()) {
    const std::string names = Listed(unreadable_);
    throw CannotSave(save.parent_path(), names, "cannot be read", unreadableError_,
                     fmt::format("Make {} readable and writable", names));
  }
}

void SideFiles::MakeOwn(const fs::path& file, bool log) {
  if (const Descriptor both(open(file.c_str(), O_RDWR | kOpening)); both || (errno != EACCES && errno != EPERM)) {
    if (both && log && LogHoldsUnplayableCommit(both.Get())) {
      LogError("{} holds a visit that cannot be read, and a copy of it is kept", Name(file));
      lastVisitLost_ = true;
      if (!KeepCopy(file, both.Get())) MoveAsideOrRefuse(file, "damaged");
    }
    return;
  }
  const Descriptor in(open(file.c_str(), O_RDONLY | kOpening));
  if (!in) {
    const int error = errno;
    // A log of no frame, or an empty journal, holds nothing to read.
    if (file != save_ && StatusOf(file).st_size <= off_t(log ? kLogHeaderBytes : 0)) {
      MoveAsideOrRefuse(file, "unreadable");
      return;
    }
    if (unreadable_.empty()) unreadableError_ = error;
    unreadable_.push_back(Name(file));
    return;
  }
  LogError("{} cannot be written, and what it holds is carried into a file of the game's own", Name(file));
  if (log && LogHoldsUnplayableCommit(in.Get())) {
    lastVisitLost_ = true;
    if (!KeepCopy(file, in.Get())) LogError("No copy of {} could be kept", Name(file));
  }
  Carry(file, in.Get());
}

WriteFault WhySideFilesCannotBeMade(const fs::path& save) {
  for (const std::string_view suffix : {"-wal", "-shm"}) {
    const fs::path file = save.string() + std::string(suffix);
    const int made = open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | kOpening, 0644);
    if (made < 0 && errno != EEXIST) return WriteFaultOf(errno);
    if (made < 0) continue;
    close(made);
    unlink(file.c_str());
  }
  return WriteFault::None;
}

bool HoldsNoMoreFiles(const fs::path& folder) {
  struct statvfs disk {};
  return statvfs(folder.c_str(), &disk) == 0 && disk.f_files > 0 && disk.f_favail == 0;
}

} // namespace zestova
