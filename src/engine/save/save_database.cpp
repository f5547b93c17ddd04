#include "engine/save/save_database.h"

#include "engine/core/log.h"
#include "engine/save/save_header.h"
#include "engine/save/side_files.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {
namespace {

/// The whole of the game's schema. A file that holds anything else was not written by the game alone.
constexpr const char* kPrefsTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// No step of a statement on the save takes longer than some seconds: SQLite looks at the budget so often.
constexpr int kInstructionsPerLook = 100'000, kLooksPerStep = 10'000;

/// The save is outside input: nothing stored in it may run, whatever its schema says.
void Distrust(sqlite3* connection) {
  constexpr int kSettings[][2] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                  {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                  {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                  {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
  for (const auto& [setting, value] : kSettings) sqlite3_db_config(connection, setting, value, nullptr);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// A number is read whole. One that no number of the game's can hold was not written by the game: it reads as the
/// nearest that can, which the save's limits narrow further, and says so once; so does one past a float's range.
SavedValue ValueAt(sqlite3_stmt* row, int column, std::string_view key, bool tell) {
  switch (sqlite3_column_type(row, column)) {
  case SQLITE_INTEGER: {
    const sqlite3_int64 whole = sqlite3_column_int64(row, column);
    const int nearest = int(std::clamp<sqlite3_int64>(whole, INT_MIN, INT_MAX));
    if (nearest != whole && tell) LogError("The save holds {} under {}, which reads as {}", whole, key, nearest);
    return nearest;
  }
  case SQLITE_TEXT: return TextAt(row, column);
  default: {
    const double whole = sqlite3_column_double(row, column);
    if (!std::isfinite(whole) || std::abs(whole) <= FLT_MAX) return float(whole);
    const float nearest = whole > 0 ? FLT_MAX : -FLT_MAX;
    if (tell) LogError("The save holds {} under {}, which reads as {}", whole, key, nearest);
    return nearest;
  }
  }
}

int Bind(sqlite3_stmt* statement, int slot, int value) {
  return sqlite3_bind_int(statement, slot, value);
}

int Bind(sqlite3_stmt* statement, int slot, float value) {
  return sqlite3_bind_double(statement, slot, value);
}

int Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
  return sqlite3_bind_text(statement, slot, value.data(), int(value.size()), SQLITE_TRANSIENT);
}

/// What SQLite's result and the system's error number behind it tell of a failure that is not damage.
WriteFault FaultOf(sqlite3* connection, int result) {
  switch (result & 0xff) {
  case SQLITE_FULL: return WriteFault::DiskFull;
  case SQLITE_READONLY:
  case SQLITE_PERM:
  case SQLITE_AUTH: return WriteFault::NotWritable;
  case SQLITE_BUSY:
  case SQLITE_LOCKED: return WriteFault::Held;
  case SQLITE_IOERR:
  case SQLITE_CANTOPEN: {
    WriteFault fault = WriteFaultOf(connection ? sqlite3_system_errno(connection) : 0);
    // The save is open, so a file that is not there is the log or index that SQLite could not make.
    if (const char* save = connection ? sqlite3_db_filename(connection, "main") : nullptr;
        fault == WriteFault::Gone && save && *save)
      if (const WriteFault unmade = WhySideFilesCannotBeMade(save); unmade != WriteFault::None) fault = unmade;
    return fault == WriteFault::None ? WriteFault::DiskError : fault;
  }
  default: return WriteFault::DiskError;
  }
}

/// SQLite opens the file again, read-only, after it failed to open it for writing, and keeps the error number of that
/// try. The first is asked again here, the way SQLite asked.
WriteFault WhyNotOpened(const std::filesystem::path& file, WriteFault sqliteSaw) {
  const int probe = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0644);
  if (probe < 0) return errno == 0 ? sqliteSaw : WriteFaultOf(errno);
  close(probe);
  return sqliteSaw;
}

/// SQLite refuses a longer path to the file, and to the log and index beside it, whatever the system takes.
bool IsTooLongForSqlite(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path whole = std::filesystem::absolute(file, error);
  return whole.string().size() + std::strlen("-journal") > std::size_t(sqlite3_vfs_find(nullptr)->mxPathname);
}

} // namespace

bool JournalNamesAnother(const std::filesystem::path& journal) {
  // The same eight bytes begin a journal; at its end, they follow the name of a super-journal.
  constexpr unsigned char kMark[] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
  const int descriptor = open(journal.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
  if (descriptor < 0) return false;
  struct stat status {};
  unsigned char tail[sizeof kMark] = {};
  const bool names = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                     status.st_size >= off_t(sizeof kMark) &&
                     pread(descriptor, tail, sizeof tail, status.st_size - off_t(sizeof tail)) == sizeof tail &&
                     std::equal(std::begin(tail), std::end(tail), std::begin(kMark));
  close(descriptor);
  return names;
}

void SaveDatabase::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file, bool mayBeNew) {
  if (IsTooLongForSqlite(file)) throw DatabaseError("its path is too long", false, WriteFault::PathTooLong);
  Open(file.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);

  // Closing would otherwise write the log into a file that turned out to be damaged.
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const bool isNew = Examine(mayBeNew);
  // Known only once the file's header has been read.
  writable_ = !sqlite3_db_readonly(connection_.get(), "main");
  if (!writable_) return;
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  Execute("PRAGMA synchronous = NORMAL");
  Execute("PRAGMA journal_mode = WAL");
  // Far enough apart that the checkpoints at screen changes nearly always come first.
  Execute("PRAGMA wal_autocheckpoint = 8000");
  if (isNew) Execute(kPrefsTable);
  try {
    BeginLog();
  } catch (const DatabaseError& error) {
    // A full disk, say: the game's first commit fails in its turn, and the player is told then.
    LogError("The save's log is not begun: {}", error.what());
    logHoldsCommits_ = true;
  }
  put_ = Prepare("REPLACE INTO prefs (key, value) VALUES (?, ?)");
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?");
}

SaveDatabase::SaveDatabase(std::string_view save, bool mayBeEmpty) {
  Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  if (!save.empty()) {
    auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(save.size()));
    if (!bytes) throw DatabaseError("it does not fit in memory", false);
    std::copy(save.begin(), save.end(), bytes);
    // A save in memory has no log: its header must say so, or it cannot be read.
    MendHeader(bytes, save.size());
    Check(sqlite3_deserialize(connection_.get(), "main", bytes, sqlite3_int64(save.size()), sqlite3_int64(save.size()),
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
  }
  if (Examine(mayBeEmpty)) Execute(kPrefsTable);
  put_ = Prepare("REPLACE INTO prefs (key, value) VALUES (?, ?)");
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?");
}

std::string SaveDatabase::Changed(std::string_view save, const std::vector<SaveChange>& changes, bool mayBeEmpty) {
  SaveDatabase changed(save, mayBeEmpty);
  // Even with no changes, the transaction shows that the save can be written.
  changed.Write(changes);
  return changed.Snapshot();
}

void SaveDatabase::Open(const char* name, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(name, &opened, flags, nullptr);
  connection_.reset(opened);
  if ((result & 0xff) == SQLITE_CANTOPEN && flags & SQLITE_OPEN_NOFOLLOW)
    throw DatabaseError(sqlite3_errstr(result), false, WhyNotOpened(name, FaultOf(opened, result)));
  Check(result);
  Distrust(opened);
  sqlite3_progress_handler(
      opened, kInstructionsPerLook, [](void* looksLeft) { return int(--*static_cast<int*>(looksLeft) < 0); },
      &looksLeft_);
}

bool SaveDatabase::Examine(bool mayBeNew) {
  const bool isNew = HasNoSchema();
  if (isNew && !mayBeNew) throw DatabaseError("it is empty", true);
  if (Execute("PRAGMA integrity_check") != "ok") throw DatabaseError("it fails its integrity check", true);
  if (!isNew) ReadAll();
  return isNew;
}

StringMap<SavedValue> SaveDatabase::ReadAll() {
  StringMap<SavedValue> values;
  const Statement rows = Prepare("SELECT key, value FROM prefs");
  while (NextRow(rows)) {
    std::string key = TextAt(rows.get(), 0);
    SavedValue value = ValueAt(rows.get(), 1, key, !toldOfNumbers_);
    values.emplace(std::move(key), std::move(value));
  }
  toldOfNumbers_ = true;
  return values;
}

void SaveDatabase::Write(const std::vector<SaveChange>& changes) {
  // A commit that fails may need the log copied, to make room for the next.
  logHoldsCommits_ = true;
  Execute("BEGIN IMMEDIATE");
  try {
    for (const SaveChange& change : changes) WriteOne(change);
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    looksLeft_ = kLooksPerStep;
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void SaveDatabase::WriteOne(const SaveChange& change) {
  const Statement& statement = change.value ? put_ : erase_;
  sqlite3_reset(statement.get());
  Check(Bind(statement.get(), 1, change.key));
  if (change.value) Check(std::visit([&](const auto& value) { return Bind(put_.get(), 2, value); }, *change.value));
  NextRow(statement);
}

std::string SaveDatabase::Snapshot() {
  looksLeft_ = kLooksPerStep;
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection_.get(), "main", &size, 0),
                                                              sqlite3_free);
  // SQLite gives no bytes for a file that holds none.
  if (!bytes && size == 0) return {};
  if (!bytes) throw DatabaseError("it cannot be copied", false);
  return {reinterpret_cast<const char*>(bytes.get()), std::size_t(size)};
}

void SaveDatabase::Checkpoint() {
  if (!logHoldsCommits_) return;
  const Statement checkpoint = Prepare("PRAGMA wal_checkpoint(PASSIVE)");
  if (!NextRow(checkpoint)) return;
  const int logged = sqlite3_column_int(checkpoint.get(), 1), copied = sqlite3_column_int(checkpoint.get(), 2);
  // A log that is all copied starts over at the next commit, which would wait in its frame for the disk.
  if (logged > 0 && copied == logged) BeginLog();
}

void SaveDatabase::BeginLog() {
  // The first commit into a log writes its header, and waits for the disk to take it. This commit is made where the
  // game waits already, at the start or a checkpoint, and writes the number in the save's header back as it is.
  const std::string version = Execute("PRAGMA user_version");
  Execute(fmt::format("PRAGMA user_version = {}", std::stoll(version)).c_str());
  logHoldsCommits_ = false;
}

bool SaveDatabase::HasNoSchema() {
  const Statement rows = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
  int count = 0;
  bool own = true;
  while (NextRow(rows)) {
    ++count;
    own = own && TextAt(rows.get(), 0) == "table" && TextAt(rows.get(), 1) == "prefs" &&
          TextAt(rows.get(), 2) == "prefs" && TextAt(rows.get(), 3) == kPrefsTable;
  }
  if (count > 1 || !own) throw DatabaseError("its schema is not the game's own", true);
  return count == 0;
}

void SaveDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Only what a file holds can make a step of the game's own statements run out of its budget.
  const bool damaged =
      result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR || result == SQLITE_INTERRUPT;
  throw DatabaseError(sqlite3_errstr(result), damaged, FaultOf(connection_.get(), result));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool SaveDatabase::NextRow(const Statement& statement) {
  looksLeft_ = kLooksPerStep;
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

std::string SaveDatabase::Execute(const char* sql) {
  const Statement statement = Prepare(sql);
  return NextRow(statement) ? TextAt(statement.get(), 0) : std::string();
}

} // namespace zestova
