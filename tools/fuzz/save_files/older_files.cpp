/*
 * Makes save folders with SQLite itself, and reads such files back through it. MakeOlderFolders
 * drives one connection in WAL mode and one in PERSIST mode, and copies the files at chosen
 * moments while the connection is still open. PlayedBySqlite goes the other way: it lays given
 * bytes in an emptied folder and returns the rows read from there.
 */
#include "save_files/older_files.h"

#include "engine/core/files.h"
#include "engine/save/journal_bounds.h"
#include "engine/save/scratch_save.h"
#include "fuzz.h"

#include <fstream>
#include <memory>
#include <sqlite3.h>
#include <stdexcept>

namespace zestova::fuzz {
namespace {

namespace fs = std::filesystem;

/// One connection of the game of then, which checkpointed its log only when asked.
class OldGame {
public:
  OldGame(const fs::path& folder, const char* mode) : folder_(folder) {
    fs::create_directories(folder);
    sqlite3* opened = nullptr;
    sqlite3_open((folder / "save.db").c_str(), &opened);
    connection_.reset(opened);
    Run(std::string("PRAGMA journal_mode = ") + mode);
    // Frames stay in the log until a checkpoint is asked for, so a state of the log can be copied
    // before it reaches the save.
    Run("PRAGMA wal_autocheckpoint = 0");
    Run("CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
  }

  void Run(const std::string& sql) {
    if (sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
      throw std::runtime_error(sqlite3_errmsg(connection_.get()));
  }

  /// The rows in one transaction, left open unless `commit`, or in one transaction a row when `each`.
  void Write(const StringMap<SavedValue>& rows, bool each = false, bool commit = true) {
    sqlite3_stmt* put = nullptr;
    sqlite3_prepare_v2(connection_.get(), "REPLACE INTO prefs VALUES (?, ?)", -1, &put, nullptr);
    // Finalized on leaving Write, even by a throw, since sqlite3_close refuses a connection that
    // still has a statement.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(put, sqlite3_finalize);
    if (!each) Run("BEGIN");
    for (const auto& [key, value] : rows) {
      sqlite3_reset(put);
      sqlite3_bind_text(put, 1, key.data(), int(key.size()), SQLITE_TRANSIENT);
      // A new kind of value needs its own line here, as sqlite3_reset keeps the last row's
      // bindings.
      if (const int* whole = std::get_if<int>(&value)) sqlite3_bind_int(put, 2, *whole);
      if (const float* number = std::get_if<float>(&value)) sqlite3_bind_double(put, 2, *number);
      if (const std::string* text = std::get_if<std::string>(&value))
        sqlite3_bind_text(put, 2, text->data(), int(text->size()), SQLITE_TRANSIENT);
      sqlite3_step(put);
    }
    if (!each && commit) Run("COMMIT");
  }

  /// As a kill finds them, while the connection holds them.
  OlderSaveFiles Files() const {
    OlderSaveFiles files{ReadFile(folder_ / "save.db").value_or(""), ReadFile(folder_ / "save.db-wal"),
                         ReadFile(folder_ / "save.db-journal")};
    if (files.log && files.log->empty()) files.log.reset();
    return files;
  }

private:
  struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
  };
  fs::path folder_;
  std::unique_ptr<sqlite3, Closer> connection_;
};

} // namespace

OlderFolders MakeOlderFolders(const StringMap<SavedValue>& before, const StringMap<SavedValue>& visit) {
  OlderFolders made;
  {
    OldGame game(Scratch() / "older-log", "WAL");
    game.Write(before);
    // The save now holds `before` and the log is empty, so what the log gathers next is the visit
    // alone.
    game.Run("PRAGMA wal_checkpoint(TRUNCATE)");
    // A visit of three rows gives three commits here and a fourth below.
    game.Write(visit, true);
    game.Write(visit);
    made.killed = game.Files();
    // A passive checkpoint copies the frames but does not shorten the log file.
    game.Run("PRAGMA wal_checkpoint(PASSIVE)");
    made.checkpointed = game.Files();
    // With the frames copied, this commit starts again at the log's head with new salts, and older
    // frames remain behind its own.
    game.Write({{"coinsCount", SavedValue(1)}});
    made.begunAgain = game.Files();
  }
  {
    OldGame game(Scratch() / "older-journal", "PERSIST");
    game.Write(before);
    // Pages that do not fit in memory go to the save before the transaction ends.
    game.Run("PRAGMA cache_size = 1");
    game.Run("PRAGMA cache_spill = 1");
    game.Write(visit, false, false);
    made.interrupted = game.Files();
    game.Run("COMMIT");
    // PERSIST ends a transaction by zeroing the journal's header, so the file is still there to
    // copy.
    made.committed = game.Files();
  }
  fs::remove_all(Scratch() / "older-log");
  fs::remove_all(Scratch() / "older-journal");
  return made;
}

std::optional<StringMap<SavedValue>> PlayedBySqlite(const OlderSaveFiles& files) {
  const fs::path folder = Scratch() / "alone";
  // A log left by an earlier call would otherwise be played into this save.
  fs::remove_all(folder);
  fs::create_directory(folder);
  const auto put = [&](const char* name, const std::string& bytes) {
    std::ofstream(folder / name, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  };
  try {
    put("save.db", files.save);
    if (files.log) put("save.db-wal", *files.log);
    // A journal of another kind is left out, and the save is read without it.
    if (files.journal && ExamineJournal(*files.journal, files.save) == JournalKind::Hot)
      put("save.db-journal", *files.journal);
    return ReadScratchSave(folder / "save.db");
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

} // namespace zestova::fuzz
