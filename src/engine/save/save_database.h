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
  /// Checks the whole file before it writes anything. An empty one is damaged unless `mayBeNew`.
  SaveDatabase(const std::filesystem::path& file, bool mayBeNew);

  /// The bytes of a save that holds what the bytes of `save` hold (nothing, when there are none) with the change
  /// made. Checked as a file is; nothing touches the disk.
  static std::string Changed(std::string_view save, const SaveChange& change);

  /// A number past what an int holds reads as the nearest that it holds, with a line in the log at the first read.
  StringMap<SavedValue> ReadAll();
  /// In one transaction.
  void Write(const std::vector<SaveChange>& changes);
  /// The bytes of a file that holds all that has been written.
  std::string Snapshot();
  void Checkpoint();

private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  /// In memory.
  explicit SaveDatabase(std::string_view save);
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

  std::unique_ptr<sqlite3, Closer> connection_;
  Statement put_, erase_;
  int looksLeft_ = 0;
  /// The file is read more than once as it opens; what is wrong in it is told once.
  bool toldOfNumbers_ = false;
};

} // namespace zestova
