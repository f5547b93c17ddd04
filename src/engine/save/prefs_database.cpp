/*
 * Holds the game's values in an in-memory SQLite database and turns them to and from the bytes of
 * a whole save. A database either starts empty and takes changes through Write, to be copied out
 * by Bytes, or is loaded from bytes and only read. Read hashes the generation and the rows in key
 * order, and Write stores that hash in a row of its own for a later read to compare. Prepare and
 * Step renew looksLeft_, the running statement's budget, and Check turns failing results into
 * exceptions.
 */
#include "engine/save/prefs_database.h"

#include "engine/core/log.h"
#include "engine/save/save_errors.h"
#include "engine/save/save_header.h"
#include "engine/save/sqlite_rows.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <fmt/core.h>
#include <sqlite3.h>

namespace zestova {
namespace {

/// FNV-1a, 64 bits: each byte changes every later state one to one, so no change of a single byte goes unseen.
class Fnv {
public:
  void Add(std::string_view bytes) {
    for (const char byte : bytes) state_ = (state_ ^ std::uint8_t(byte)) * 0x100000001b3ull;
  }
  // Bytes go in lowest first by shifts, so the check is the same whatever the machine's byte
  // order: 258 goes in as 2, 1 and six zeros.
  void Add(std::uint64_t number) {
    char bytes[8];
    for (int at = 0; at < 8; ++at) bytes[at] = char(number >> (8 * at));
    Add(std::string_view(bytes, sizeof bytes));
  }
  std::uint64_t Value() const { return state_; }

private:
  std::uint64_t state_ = 0xcbf29ce484222325ull;
};

} // namespace

void PrefsDatabase::Closer::operator()(sqlite3* connection) const {
  sqlite3_close(connection);
}

void PrefsDatabase::Closer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

PrefsDatabase::PrefsDatabase() {
  Open();
  Execute(std::string(kPrefsTable).c_str());
  Execute(fmt::format("PRAGMA application_id = {}", kSaveMark).c_str());
  // The table must exist by now, or neither statement would compile. The other constructor leaves
  // both null, so Write needs a database made by this one.
  put_ = Prepare("REPLACE INTO prefs (key, value) VALUES (?, ?)");
  erase_ = Prepare("DELETE FROM prefs WHERE key = ?");
}

PrefsDatabase::PrefsDatabase(std::string_view bytes) {
  Open();
  if (bytes.empty()) throw SaveDamage("it is empty");
  // SQLITE_DESERIALIZE_FREEONCLOSE hands this buffer to SQLite, which releases it even when the
  // call fails: it must come from SQLite's allocator and not be freed here.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
  if (!copy) throw std::runtime_error("the save does not fit in memory");
  std::copy(bytes.begin(), bytes.end(), copy);
  MendHeader(copy, bytes.size());
  Check(sqlite3_deserialize(connection_.get(), "main", copy, sqlite3_int64(bytes.size()), sqlite3_int64(bytes.size()),
                            SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
  CheckSchema();
  if (Execute("PRAGMA integrity_check") != "ok") throw SaveDamage("it fails its integrity check");
}

PrefsDatabase::PrefsDatabase(PrefsDatabase&&) noexcept = default;
PrefsDatabase::~PrefsDatabase() = default;

void PrefsDatabase::Open() {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  connection_.reset(opened);
  if (result != SQLITE_OK) throw std::runtime_error(fmt::format("the save cannot be held: {}", sqlite3_errstr(result)));
  Distrust(opened, looksLeft_);
}

void PrefsDatabase::CheckSchema() const {
  const Statement rows = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
  int count = 0;
  bool own = true;
  while (Step(rows)) {
    ++count;
    own = own && IsPrefsTable(rows.get());
  }
  if (count == 0) throw SaveDamage("it holds no table of the game's");
  if (count > 1 || !own) throw SaveDamage("its schema is not the game's own");
}

PrefsDatabase::Rows PrefsDatabase::Read(std::uint64_t generation, bool withValues) const {
  Rows rows;
  Fnv check;
  check.Add(generation);
  // The table is kept in the order of its keys' bytes, so this reads it straight through.
  const Statement row = Prepare("SELECT key, value FROM prefs ORDER BY key");
  while (Step(row)) {
    std::string key = TextAt(row.get(), 0);
    // Asked before the value is read in other forms: SQLite leaves the type undefined once a
    // column has been converted.
    const int kind = sqlite3_column_type(row.get(), 1);
    const sqlite3_int64 whole = sqlite3_column_int64(row.get(), 1);
    // The check row stays out of its own hash, or storing the check would change it. One that
    // holds no integer leaves `stored` empty, as if the row were absent.
    if (key == kCheckKey) {
      if (kind == SQLITE_INTEGER) rows.stored = std::uint64_t(whole);
      continue;
    }
    // The length goes in first, so that keys and texts that merely join to the same bytes feed the
    // hash differently.
    check.Add(key.size());
    check.Add(key);
    const char kindByte = char(kind);
    check.Add(std::string_view(&kindByte, 1));
    const double real = sqlite3_column_double(row.get(), 1);
    std::string text = kind == SQLITE_TEXT || kind == SQLITE_BLOB ? TextAt(row.get(), 1) : std::string();
    if (kind == SQLITE_INTEGER) check.Add(std::uint64_t(whole));
    if (kind == SQLITE_FLOAT) check.Add(std::bit_cast<std::uint64_t>(real));
    if (kind == SQLITE_TEXT || kind == SQLITE_BLOB) {
      check.Add(text.size());
      check.Add(text);
    }
    if (!withValues) continue;
    SavedValue value;
    if (kind == SQLITE_TEXT) {
      value = std::move(text);
    } else if (kind == SQLITE_INTEGER) {
      value = NearestInt(whole, key);
    } else if (kind == SQLITE_FLOAT) {
      value = NearestFloat(real, key);
    } else {
      // Blobs and NULLs end here, but only when values are wanted: with `withValues` false they
      // are just hashed.
      throw SaveDamage(fmt::format("it holds a value of no kind of the game's under {}", key));
    }
    rows.values.emplace(std::move(key), std::move(value));
  }
  rows.check = check.Value();
  return rows;
}

std::int64_t PrefsDatabase::Pragma(const char* name) const {
  return std::stoll(Execute(fmt::format("PRAGMA {}", name).c_str()));
}

void PrefsDatabase::Write(const std::vector<SaveChange>& changes, std::uint32_t generation) {
  Execute("BEGIN");
  try {
    for (const SaveChange& change : changes)
      if (change.key != kCheckKey) WriteOne(change);
    // SQLite keeps this as a signed 32-bit number, so generation 4294967295 goes in as -1 and
    // Generation() casts it back. It is part of the transaction and is rolled back with it.
    Execute(fmt::format("PRAGMA user_version = {}", std::int32_t(generation)).c_str());
    // WriteOne may have left put_ stepped, and SQLite refuses to bind to a statement that has not
    // been reset.
    sqlite3_reset(put_.get());
    Check(sqlite3_bind_text(put_.get(), 1, kCheckKey.data(), int(kCheckKey.size()), SQLITE_STATIC));
    // Read sees the uncommitted rows of its own connection, so it must run after the last change.
    // The check is stored as the signed number of the same bits, which Read casts back.
    Check(sqlite3_bind_int64(put_.get(), 2, sqlite3_int64(Read(generation, false).check)));
    Step(put_);
    Execute("COMMIT");
  } catch (...) {
    // A spent budget may be what failed, and would interrupt the rollback too. The rollback's own
    // result is ignored, so the caller gets the first error.
    looksLeft_ = kLooksPerStep;
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void PrefsDatabase::WriteOne(const SaveChange& change) {
  const Statement& statement = change.value ? put_ : erase_;
  sqlite3_reset(statement.get());
  Check(sqlite3_bind_text(statement.get(), 1, change.key.data(), int(change.key.size()), SQLITE_TRANSIENT));
  if (change.value) {
    const int bound = std::visit(
        [&](const auto& value) {
          using Kind = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<Kind, int>)
            return sqlite3_bind_int(put_.get(), 2, value);
          else if constexpr (std::is_same_v<Kind, float>)
            return sqlite3_bind_double(put_.get(), 2, value);
          else
            return sqlite3_bind_text(put_.get(), 2, value.data(), int(value.size()), SQLITE_TRANSIENT);
        },
        *change.value);
    Check(bound);
  }
  Step(statement);
}

std::string PrefsDatabase::Bytes() const {
  looksLeft_ = kLooksPerStep;
  sqlite3_int64 size = 0;
  const std::unique_ptr<unsigned char, void (*)(void*)> bytes(sqlite3_serialize(connection_.get(), "main", &size, 0),
                                                              sqlite3_free);
  if (!bytes) throw std::runtime_error("the save cannot be copied in memory");
  return {reinterpret_cast<const char*>(bytes.get()), std::size_t(size)};
}

void PrefsDatabase::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // In memory, only what the bytes hold can fail a statement of the game's or make it run out of its budget.
  if (result == SQLITE_NOMEM) throw std::runtime_error("the save does not fit in memory");
  throw SaveDamage(sqlite3_errstr(result));
}

PrefsDatabase::Statement PrefsDatabase::Prepare(const char* sql) const {
  looksLeft_ = kLooksPerStep;
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool PrefsDatabase::Step(const Statement& statement) const {
  looksLeft_ = kLooksPerStep;
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

// Only the first column of the first row is read, or an empty string without one. That suffices
// for the integrity check, whose sole row is "ok" when it finds nothing wrong.
std::string PrefsDatabase::Execute(const char* sql) const {
  const Statement statement = Prepare(sql);
  return Step(statement) ? TextAt(statement.get(), 0) : std::string();
}

} // namespace zestova
