#include "engine/save/save_start.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/save/found_file.h"
#include "engine/save/older_save.h"
#include "engine/save/prefs_database.h"
#include "engine/save/save_errors.h"
#include "engine/save/set_aside.h"
#include "engine/save/try_again.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zestova {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> Bytes(const FoundFile& found) {
  return found.Regular() ? std::optional(found.bytes) : std::nullopt;
}

/// A save of either kind, read whole, or why not.
SaveImage ReadAnySave(const FoundFile& save, const FoundFile& log, const FoundFile& journal, bool& lastVisitLost) {
  if (save.kind == FoundFile::Kind::OtherKind) throw SaveDamage("it is not a regular file");
  if (save.kind == FoundFile::Kind::TooLarge) throw SaveDamage("it is larger than any save");
  if (!IsOlderSave(save.bytes)) return ReadSaveImage(save.bytes);
  OlderSave older = ReadOlderSave({save.bytes, Bytes(log), Bytes(journal)});
  older.values.erase(std::string(kCheckKey));
  lastVisitLost = older.lastVisitLost;
  return {std::move(older.values), 0};
}

/// Sets aside alone a log, journal or new file that is no regular file, or larger than any: none is part of the save.
void SetAsideAlone(const fs::path& file) {
  LogError("{} is set aside: it is no file of the save's", file.filename().string());
  if (!SetAside(file))
    throw std::runtime_error(fmt::format("The game cannot set {} aside ({}). Move it out of {}.",
                                         file.filename().string(), std::strerror(errno), file.parent_path().string()));
}

/// What a carry left beside a save written whole: its bytes stand under a carried name too, so it goes; anything
/// else goes aside.
void ClearSide(const fs::path& file) {
  struct stat status {};
  if (lstat(file.c_str(), &status) != 0) return;
  if (status.st_nlink > 1 && unlink(file.c_str()) == 0) return;
  LogError("{} stood beside a save written whole, and is set aside", file.filename().string());
  SetAside(file);
}

/// A file that held nothing committed.
void Discard(const FoundFile& found, const fs::path& file) {
  const auto removed = [&] { return unlink(file.c_str()) == 0 || errno == ENOENT; };
  if (found.Regular() ? TryAgain(removed) : SetAside(file).has_value()) return;
  throw std::runtime_error(fmt::format("The game cannot remove {} ({}). Move it out of {}.", file.filename().string(),
                                       std::strerror(errno), file.parent_path().string()));
}

/// An older build's index of its log holds nothing of its own (SQLite made it again from the log), and this build
/// never makes one: it goes. Anything but a file under its name is none of SQLite's, and stays as it is.
void ClearIndex(const fs::path& index) {
  struct stat status {};
  if (lstat(index.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
  if (!TryAgain([&] { return unlink(index.c_str()) == 0 || errno == ENOENT; }))
    LogError("{} stays beside the save: {}", index.filename().string(), std::strerror(errno));
}

} // namespace

SaveStart StartSave(const fs::path& folder, std::size_t largestCopy) {
  const fs::path savePath = folder / "save.db", newPath = folder / "save.db.new",
                 copyPath = folder / "save.last-good.db", logPath = Beside(savePath, kLogSuffix),
                 journalPath = Beside(savePath, kJournalSuffix);
  // Every file is read before anything changes, so that an error of the disk leaves all as it was.
  const FoundFile save = FindFile(savePath, kLargestSave), fresh = FindFile(newPath, kLargestSave),
                  copy = FindFile(copyPath, largestCopy);
  FoundFile log = FindFile(logPath, kLargestSave), journal = FindFile(journalPath, kLargestSave);

  // A log that was too large to read may have held a visit.
  bool lastVisitLost = log.kind == FoundFile::Kind::TooLarge || journal.kind == FoundFile::Kind::TooLarge;
  std::vector<fs::path> strange;
  for (auto [side, path] : {std::pair(&log, logPath), std::pair(&journal, journalPath)})
    if (side->Present() && !side->Regular()) {
      strange.push_back(path);
      *side = {};
    }
  if (fresh.kind == FoundFile::Kind::OtherKind) strange.push_back(newPath);

  // Only a file can hold anything of a save: a folder or a pipe in the copy's place is not the trace of a player.
  const auto holds = [](const FoundFile& found) { return found.Regular() || found.kind == FoundFile::Kind::TooLarge; };
  const bool anyOther = holds(fresh) || holds(copy) || log.Present() || journal.Present();
  if (!anyOther && (!save.Present() || (save.Regular() && save.bytes.empty()))) {
    for (const fs::path& file : strange) SetAsideAlone(file);
    ClearIndex(Beside(savePath, kIndexSuffix));
    return {.writeWhole = true, .keepCopy = false};
  }

  std::optional<SaveImage> newer;
  if (fresh.Regular()) try {
      newer = ReadSaveImage(fresh.bytes);
    } catch (const SaveDamage&) {
    }
  std::optional<SaveImage> found;
  std::string damage = "it is missing";
  const bool older = save.Regular() && IsOlderSave(save.bytes);
  if (save.Present()) try {
      found = ReadAnySave(save, log, journal, lastVisitLost);
    } catch (const SaveDamage& error) {
      damage = error.what();
    }

  // All is read: only now does anything change.
  for (const fs::path& file : strange) SetAsideAlone(file);
  ClearIndex(Beside(savePath, kIndexSuffix));
  // A killed commit: the new file is whole and later, or the save is not. One that is not, held nothing committed.
  if (newer && !older && (!found || newer->generation > found->generation)) {
    if (!found && save.Present()) SetAsideSave(savePath, "damaged", false);
    if (!TryAgain([&] { return std::rename(newPath.c_str(), savePath.c_str()) == 0; }) || !SyncFolder(folder))
      throw std::runtime_error(fmt::format("The game cannot put {} in the place of {} ({}).", newPath.string(),
                                           savePath.string(), std::strerror(errno)));
    found = std::move(newer);
  } else if (holds(fresh)) {
    Discard(fresh, newPath);
  }

  SaveStart start;
  if (found) {
    start.image = std::move(*found);
    start.keepCopy = true;
    if (older) {
      SetAsideSave(savePath, "carried", true, true);
      start.carried = start.writeWhole = true;
    } else {
      for (const fs::path& side : {logPath, journalPath}) ClearSide(side);
    }
    if (lastVisitLost && start.image.values.find(kNoticeOwed) == start.image.values.end()) {
      start.condition = SaveCondition::LastVisitLost;
      start.image.values.insert_or_assign(std::string(kNoticeOwed), int(start.condition));
      start.writeWhole = true;
    }
    return start;
  }

  // Damage: set aside as it was, before anything reads it with SQLite, and the copy takes its place.
  LogError("The save is damaged: {}", damage);
  SetAsideSave(savePath, "damaged", true);
  start.writeWhole = true;
  try {
    if (!copy.Present()) throw SaveDamage("it is missing");
    bool copyLostAVisit = false;
    start.image = ReadAnySave(copy, {}, {}, copyLostAVisit);
    start.image.generation += 1;
    start.condition = SaveCondition::RestoredFromCopy;
  } catch (const SaveDamage& error) {
    LogError("The copy of the save cannot take its place: {}", error.what());
    if (copy.Present()) SetAsideSave(copyPath, "damaged", false);
    start.image = {};
    start.condition = SaveCondition::StartedAfresh;
  }
  start.image.values.insert_or_assign(std::string(kNoticeOwed), int(start.condition));
  return start;
}

} // namespace zestova
