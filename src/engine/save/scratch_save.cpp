#include "engine/save/scratch_save.h"

#include "engine/core/log.h"
#include "engine/save/save_errors.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <utility>

namespace zestova {
namespace {

/// The whole of the game's schema. A file that holds anything else was not written by the game alone.
constexpr const char* kPrefsTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";
/// No step of a statement on the save takes longer than some seconds: SQLite looks at the budget so often.
constexpr int kInstructionsPerLook = 100'000, kLooksPerStep = 10'000;

struct Closer {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

/// The save is outside input: nothing stored in it may run, whatever its schema says.
void Distrust(sqlite3* connection) {
  constexpr int kSettings[][2] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                  {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                  {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                  {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                  // The copy goes with its folder; a checkpoint would only grow it to what the
                                  // log's last commit says, however large.
                                  {SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1}};
  for (const auto& [setting, value] : kSettings) sqlite3_db_config(connection, setting, value, nullptr);
}

std::string TextAt(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

/// A number is read whole. One that no number of the game's can hold was not written by the game: it reads as the
/// nearest that can, and the log names it, as a save written whole names it; so does one past a float's range.
SavedValue ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
  switch (sqlite3_column_type(row, column)) {
  case SQLITE_INTEGER: {
    const sqlite3_int64 whole = sqlite3_column_int64(row, column);
    const int nearest = int(std::clamp<sqlite3_int64>(whole, INT_MIN, INT_MAX));
    if (nearest != whole) LogError("The save holds {} under {}, which reads as {}", whole, key, nearest);
    return nearest;
  }
  case SQLITE_TEXT: return TextAt(row, column);
  default: {
    const double whole = sqlite3_column_double(row, column);
    if (!std::isfinite(whole) || std::abs(whole) <= FLT_MAX) return float(whole);
    const float nearest = whole > 0 ? FLT_MAX : -FLT_MAX;
    LogError("The save holds {} under {}, which reads as {}", whole, key, nearest);
    return nearest;
  }
  }
}

/// One connection to the copy, each of whose steps has the same budget.
class Connection {
public:
  explicit Connection(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    // Written, for SQLite to play the log or roll the journal back; never made, and never through a link.
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr);
    connection_.reset(opened);
    Check(result);
    Distrust(opened);
    sqlite3_progress_handler(
        opened, kInstructionsPerLook, [](void* looksLeft) { return int(--*static_cast<int*>(looksLeft) < 0); },
        &looksLeft_);
  }

  void Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const char* what = connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(result);
    // Only what the copy holds can make a step of the game's own statements run out of its budget. The system
    // failing to read or write the scratch folder, or to give memory, is not the save's fault.
    switch (result & 0xff) {
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
    case SQLITE_INTERRUPT:
    case SQLITE_RANGE:
    case SQLITE_TOOBIG:
    case SQLITE_MISMATCH:
    case SQLITE_FORMAT: throw SaveDamage(what);
    default: {
      const int error = connection_ ? sqlite3_system_errno(connection_.get()) : 0;
      throw SaveReadError(fmt::format("The save's copy in a scratch folder cannot be read ({}{}{})", what,
                                      error ? ": " : "", error ? std::strerror(error) : ""));
    }
    }
  }

  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  bool NextRow(const Statement& statement) {
    looksLeft_ = kLooksPerStep;
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
  }

private:
  std::unique_ptr<sqlite3, Closer> connection_;
  int looksLeft_ = kLooksPerStep;
};

void CheckSchema(Connection& save) {
  const Statement rows = save.Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
  int count = 0;
  bool own = true;
  while (save.NextRow(rows)) {
    ++count;
    own = own && TextAt(rows.get(), 0) == "table" && TextAt(rows.get(), 1) == "prefs" &&
          TextAt(rows.get(), 2) == "prefs" && TextAt(rows.get(), 3) == kPrefsTable;
  }
  if (count == 0) throw SaveDamage("it holds nothing of the game's");
  if (count > 1 || !own) throw SaveDamage("its schema is not the game's own");
}

} // namespace

StringMap<SavedValue> ReadScratchSave(const std::filesystem::path& file) {
  Connection save(file);
  // The first read plays the log or rolls the journal back.
  CheckSchema(save);
  const Statement check = save.Prepare("PRAGMA integrity_check");
  if (!save.NextRow(check) || TextAt(check.get(), 0) != "ok") throw SaveDamage("it fails its integrity check");

  StringMap<SavedValue> values;
  const Statement rows = save.Prepare("SELECT key, value FROM prefs");
  while (save.NextRow(rows)) {
    std::string key = TextAt(rows.get(), 0);
    SavedValue value = ValueAt(rows.get(), 1, key);
    values.insert_or_assign(std::move(key), std::move(value));
  }
  return values;
}

} // namespace zestova
