/*
 * Gives a save that must leave its place the first free numbered name in its own folder, and its
 * log and journal matching names beside it. SetAsideSave picks the name and Put claims it, linking
 * or copying a file that is to keep its old name and renaming otherwise. A name that already links
 * to the same file is taken up again, so a call cut short can be repeated.
 */
#include "engine/save/set_aside.h"

#include "engine/core/files.h"
#include "engine/save/try_again.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <fmt/core.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

namespace fs = std::filesystem;

/// Far more than anyone keeps, and a bound on a folder that refuses every name.
constexpr int kMostNames = 100'000;

std::runtime_error CannotSetAside(const fs::path& file, int error) {
  return std::runtime_error(fmt::format("The game cannot set {} aside ({}). Move it out of {}, or choose another "
                                        "folder with --data-dir.",
                                        file.filename().string(), std::strerror(error), file.parent_path().string()));
}

bool SameFile(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Links a regular file to `to`, or copies it where the file system has no links. False when `to` is taken.
bool LinkOrCopy(const fs::path& from, const fs::path& to) {
  if (TryAgain([&] { return link(from.c_str(), to.c_str()) == 0; })) return true;
  if (errno == EEXIST) return false;
  if (errno != EPERM && errno != EXDEV && errno != EMLINK) throw CannotSetAside(from, errno);
  const std::optional<std::string> bytes = ReadFile(from, kLargestFile);
  struct stat status {};
  if (lstat(to.c_str(), &status) == 0) return false;
  if (!bytes || !WriteNewFile(to, *bytes)) throw CannotSetAside(from, errno ? errno : EIO);
  return true;
}

/// Moves or links `file` to `to`, which must be free. False when it is taken.
bool Put(const fs::path& file, const fs::path& to, bool keep) {
  struct stat status {};
  // lstat does not follow links, so even a dangling link counts as taken.
  if (lstat(to.c_str(), &status) == 0) return false;
  if (keep) return LinkOrCopy(file, to);
  // RENAME_NOREPLACE refuses a name taken since the lstat above, where a plain rename could
  // replace what stands there.
  if (TryAgain([&] { return renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0; }))
    return true;
  if (errno == EEXIST) return false;
  throw CannotSetAside(file, errno);
}

} // namespace

fs::path Beside(const fs::path& save, std::string_view suffix) {
  return save.string() + std::string(suffix);
}

// With kind "old" and another file at save.old-1.db, the result is save.old-2.db. A missing file
// still gets a name, which its log and journal can then go to.
fs::path SetAsideSave(const fs::path& file, std::string_view kind, bool withLog, bool keepLog) {
  const fs::path folder = file.parent_path();
  struct stat status {};
  const bool stands = lstat(file.c_str(), &status) == 0;
  const bool regular = stands && S_ISREG(status.st_mode);
  const FolderSyncAtEnd durable(folder);
  for (int number = 1; number <= kMostNames; ++number) {
    const fs::path aside = folder / fmt::format("save.{}-{}.db", kind, number);
    struct stat there {};
    const bool taken = lstat(aside.c_str(), &there) == 0;
    // A start that ended after it linked the file there.
    const bool linkedBefore = taken && regular && SameFile(there, status);
    if (taken && !linkedBefore) continue;
    // A log or journal left beside a free name would pass for this save's own, so such a number is
    // skipped.
    bool free = true;
    for (const std::string_view suffix : {kLogSuffix, kJournalSuffix})
      if (struct stat side{}; !linkedBefore && lstat(Beside(aside, suffix).c_str(), &side) == 0) free = false;
    if (!free) continue;
    if (!linkedBefore && stands && !Put(file, aside, regular)) continue;
    if (withLog)
      for (const std::string_view suffix : {kLogSuffix, kJournalSuffix}) {
        struct stat side {};
        const fs::path from = Beside(file, suffix), to = Beside(aside, suffix);
        if (lstat(from.c_str(), &side) != 0) continue;
        struct stat linked {};
        if (lstat(to.c_str(), &linked) == 0 && SameFile(linked, side)) {
          // Both names lead to one file, so removing the old one finishes the move and loses no
          // bytes.
          if (!keepLog && !TryAgain([&] { return unlink(from.c_str()) == 0; })) throw CannotSetAside(from, errno);
          continue;
        }
        // The number is settled by now, as the save may already stand under it, so a taken side
        // name is an error and not a reason to try the next.
        if (!Put(from, to, keepLog && S_ISREG(side.st_mode))) throw CannotSetAside(from, EEXIST);
      }
    return aside;
  }
  throw CannotSetAside(file, EEXIST);
}

} // namespace zestova
