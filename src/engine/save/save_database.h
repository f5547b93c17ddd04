#pragma once

#include "engine/core/write_fault.h"
#include "engine/save/save_store.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace zestova {

struct DatabaseError : std::runtime_error {
  DatabaseError(const char* reason, bool isDamage, WriteFault cause = WriteFault::DiskError)
      : std::runtime_error(reason), damaged(isDamage), fault(cause) {}
  /// The file's contents are at fault, rather than the disk or a permission.
  bool damaged;
  /// When they are not, what the system saw.
  WriteFault fault;
};

/// Whether a rollback journal ends by naming a super-journal, which ties a transaction over several databases
/// together. The save is one database, so such a journal was never its own; SQLite would open the file that it
/// names, wherever that is, and might delete it.
bool JournalNamesAnother(const std::filesystem::path& journal);

/// One SQLite file with one table of keys and values. Every operation throws a DatabaseError when it fails. Nothing
/// stored in the file runs: a file with a schema other than the game's own is damaged.
class SaveDatabase {
public:
  /// Checks the whole file before it writes anything. An empty one is damaged unless `mayBeNew`. A sound file that
  /// SQLite can only read opens all the same, for what it holds to be carried over: see Writable().
  SaveDatabase(const std::filesystem::path& file, bool mayBeNew);

  /// The bytes of a save that the game can write, which holds what the bytes of `save` hold with the changes made.
  /// Checked as a file is, whatever its header's odd bytes (save_header.h); nothing touches the disk. No bytes at all
  /// are a new save, and damage unless `mayBeEmpty`, as is a file with nothing of the game's in it.
  static std::string Changed(std::string_view save, const std::vector<SaveChange>& changes, bool mayBeEmpty = true);

  /// False for a file that SQLite opened read-only in a writable folder: a header that it would not write, or a
  /// file of another user's. Nothing can be written to it, but it can be read and copied.
  bool Writable() const { return writable_; }

  /// A number past what an int holds reads as the nearest that it holds, with a line in the log at the first read.
  StringMap<SavedValue> ReadAll();
  /// In one transaction.
  void Write(const std::vector<SaveChange>& changes);
  /// The bytes of a file that holds all that has been written.
  std::string Snapshot();
  /// Copies the log into the file, where it holds commits of the game's, and begins it again.
  void Checkpoint();

private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  /// In memory.
  SaveDatabase(std::string_view save, bool mayBeEmpty);
  void Open(const char* name, int flags);
  /// True for a save with nothing in it yet. Throws unless it is sound.
  bool Examine(bool mayBeNew);
  /// True for a file with no schema yet. Throws unless the schema is the game's own.
  bool HasNoSchema();
  void Check(int result) const;
  Statement Prepare(const char* sql);
  bool NextRow(const Statement& statement);
  /// The first column of the first row, if there is one.
  std::string Execute(const char* sql);
  void WriteOne(const SaveChange& change);
  /// Makes the log's first commit, so that the game's next commit does not wait for the disk.
  void BeginLog();

  std::unique_ptr<sqlite3, Closer> connection_;
  Statement put_, erase_;
  int looksLeft_ = 0;
  bool writable_ = true;
  /// The file is read more than once as it opens; what is wrong in it is told once.
  bool toldOfNumbers_ = false;
  /// The log holds more than its first commit, or a commit failed: a checkpoint has work to do.
  bool logHoldsCommits_ = false;
};

} // namespace zestova
