/*
 * Builds SQLite saves in the states that a killed process leaves behind: with commits that are
 * still only in the write-ahead log, or with a hot rollback journal. A forked child writes each
 * database and exits without sqlite3_close, because closing would fold the log in or roll the open
 * transaction back.
 */
#include "support/todays_save.h"

#include "engine/core/files.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace zestova {

namespace fs = std::filesystem;

namespace {

// Values go in as SQL literals, so a text has to arrive with its quotes on. A value of "null"
// writes no row.
std::string Replace(const Earned& values) {
  std::string sql;
  for (const auto& [key, value] : values)
    if (value != "null") sql += fmt::format("REPLACE INTO prefs (key, value) VALUES ('{}', {});", key, value);
  return sql;
}

/// Runs the statements, in order, on the file in a child process that then ends without closing it.
void EndWithoutClosing(const fs::path& file, const std::vector<std::string>& statements) {
  const pid_t child = fork();
  if (child == 0) {
    sqlite3* connection = nullptr;
    if (sqlite3_open(file.c_str(), &connection) != SQLITE_OK) _exit(1);
    for (const std::string& statement : statements)
      if (sqlite3_exec(connection, statement.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) _exit(2);
    // _exit skips the exit handlers and the unflushed output that the child inherited from the
    // test process.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("cannot make a save of today's game");
}

constexpr const char* kTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

void LayCopy(const fs::path& folder, const Earned& values) {
  const fs::path copy = folder / "save.last-good.db";
  fs::remove(copy);
  EndWithoutClosing(copy, {kTable, "BEGIN", Replace(values), "COMMIT"});
}

// Without the casts through uint8_t, a byte from 0x80 up could be widened as a negative number.
// The bytes 00 00 10 00 give 4096.
std::uint32_t BigEndianAt(const std::string& bytes, std::size_t at) {
  return std::uint32_t(std::uint8_t(bytes.at(at))) << 24 | std::uint32_t(std::uint8_t(bytes[at + 1])) << 16 |
         std::uint32_t(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
}

} // namespace

void LayTodaysSaveWithLog(const fs::path& folder, const Earned& base, const Earned& logged) {
  LayCopy(folder, base);
  // The checkpoint moves the base into save.db and empties the log. With automatic checkpoints
  // off, the two later commits stay in the log alone.
  EndWithoutClosing(folder / "save.db", {"PRAGMA journal_mode = WAL", "PRAGMA wal_autocheckpoint = 0", kTable,
                                         Replace(base), "PRAGMA wal_checkpoint(TRUNCATE)", "BEGIN", Replace(logged),
                                         "COMMIT", "REPLACE INTO prefs (key, value) VALUES ('lastCommit', 1)"});
  // This index is derived from the log, and SQLite rebuilds it on the next opening.
  fs::remove(folder / "save.db-shm");
}

void LayTodaysSaveWithJournal(const fs::path& folder, const Earned& committed, const Earned& cutShort,
                              const Earned& copy) {
  LayCopy(folder, copy);
  // A cache of a page makes the commit write pages into the save before it ends, each after the journal holds it.
  std::string many;
  for (int row = 0; row < 200; ++row)
    many += fmt::format("REPLACE INTO prefs (key, value) VALUES ('filler{}', '{}');", row, std::string(200, 'f'));
  // The second transaction has no COMMIT, so its journal stays and the next opening rolls it back.
  EndWithoutClosing(folder / "save.db", {kTable, "BEGIN", Replace(committed), "COMMIT", "PRAGMA cache_size = 1",
                                         "BEGIN", Replace(cutShort) + many});
  if (!fs::exists(folder / "save.db-journal")) throw std::runtime_error("the commit left no journal");
}

std::size_t FrameSize(const fs::path& log) {
  // A frame is a header of 24 bytes and one page, whose size stands at offset 8 of the log: pages
  // of 4096 give frames of 4120.
  return 24 + BigEndianAt(ReadFile(log).value(), 8);
}

std::size_t FirstFramesPage(const fs::path&) {
  // The log's own header of 32 bytes comes first, then the header of the first frame.
  return 32 + 24;
}

} // namespace zestova
