#include "engine/save/scratch_save.h"

#include "engine/core/log.h"
#include "engine/save/save_errors.h"
#include "engine/save/sqlite_rows.h"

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

struct Closer {
  void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

/// A number is read whole, or as the nearest that the game's numbers hold; a float of a file's own reads as one.
SavedValue ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
  switch (sqlite3_column_type(row, column)) {
  case SQLITE_INTEGER: return NearestInt(sqlite3_column_int64(row, column), key);
  case SQLITE_TEXT: return TextAt(row, column);
  default: return NearestFloat(sqlite3_column_double(row, column), key);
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
    Distrust(opened, looksLeft_);
    // The copy goes with its folder; a checkpoint would only grow it to what the log's last commit says, however
    // large.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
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
    own = own && IsPrefsTable(rows.get());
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
