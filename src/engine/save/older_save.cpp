#include "engine/save/older_save.h"

#include "engine/core/log.h"
#include "engine/save/journal_bounds.h"
#include "engine/save/log_scan.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_header.h"
#include "engine/save/scratch_folder.h"
#include "engine/save/scratch_save.h"

namespace zestova {
namespace {

/// The size of an SQLite file's header: a save shorter than that lost what it held.
constexpr std::size_t kSaveHeaderBytes = 100;
/// Where the header says whether the file keeps a log (2) or a rollback journal (1).
constexpr std::size_t kWriteVersion = 18, kReadVersion = 19;
constexpr char kWithLog = 2;

} // namespace

OlderSave ReadOlderSave(const OlderSaveFiles& files) {
  if (files.save.size() < kSaveHeaderBytes) throw SaveDamage("it is shorter than its header");
  const auto tooLarge = [](const std::optional<std::string>& file) { return file && file->size() > kLargestOlderSave; };
  if (files.save.size() > kLargestOlderSave || tooLarge(files.log) || tooLarge(files.journal))
    throw SaveDamage("it is larger than any save");

  const LogScan log = files.log ? ScanLog(*files.log, files.save) : LogScan{};
  const JournalKind journal = files.journal ? ExamineJournal(*files.journal, files.save) : JournalKind::Cold;
  if (log.commitsLost) LogError("The save's log holds committed frames that cannot all be read");
  if (journal == JournalKind::Foreign) LogError("The save's journal names a super-journal: it is not the save's");

  // Only a header that SQLite would not have written, whose rows may all be sound.
  std::string save = files.save;
  if (HasOddHeader(save)) {
    MendHeader(reinterpret_cast<unsigned char*>(save.data()), save.size());
    if (log.playable) save[kWriteVersion] = save[kReadVersion] = kWithLog;
  }
  const ScratchFolder scratch;
  const std::filesystem::path copy = scratch.Put("save.db", save);
  if (log.playable) scratch.Put("save.db-wal", *files.log);
  if (journal == JournalKind::Hot) scratch.Put("save.db-journal", *files.journal);
  return {ReadScratchSave(copy), log.commitsLost};
}

} // namespace zestova
