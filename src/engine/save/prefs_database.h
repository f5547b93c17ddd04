#pragma once

#include "engine/save/save_store.h"

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zestova {

/// The game's own SQLite database, in memory: one table `prefs (key, value)`. The save's medium keeps one that holds
/// what the save holds and writes its bytes whole; a start loads a file's bytes into one, read-only, to read them.
/// Nothing stored in it ever runs, and no statement on it takes more than some seconds. A failure throws SaveDamage
/// when the bytes are at fault and std::runtime_error when memory is.
class PrefsDatabase {
public:
  /// Empty, with the game's table.
  PrefsDatabase();
  /// A read-only copy of the bytes. Throws SaveDamage unless they are a database that passes its integrity check and
  /// whose schema is the game's alone. The header's fields that SQLite only ever writes with one value or two are
  /// read as it writes them for a file without a log: any other value makes SQLite refuse a file, or open it
  /// read-only, though every row in it may be sound.
  explicit PrefsDatabase(std::string_view bytes);
  PrefsDatabase(PrefsDatabase&&) noexcept;
  ~PrefsDatabase();

  /// What the rows hold, read in key order.
  struct Rows {
    /// Every row but the check, a number past what the game's numbers hold read as the nearest that they hold.
    StringMap<SavedValue> values;
    /// The check of the generation and of every row but the check, and what the check row holds, if anything.
    std::uint64_t check = 0;
    std::optional<std::uint64_t> stored;
  };
  /// Without `values` when `withValues` is false, which a commit does not need.
  Rows Read(std::uint64_t generation, bool withValues = true) const;
  /// `PRAGMA user_version`, which holds the generation, and `PRAGMA application_id`, the mark of a save.
  std::uint32_t Generation() const { return std::uint32_t(Pragma("user_version")); }
  std::int32_t Mark() const { return std::int32_t(Pragma("application_id")); }

  /// In one transaction: the changes, the generation, the mark and the new check. Throws and changes nothing when it
  /// fails. The check's own key is never written from outside.
  void Write(const std::vector<SaveChange>& changes, std::uint32_t generation);
  /// The bytes of the whole database, as a file of it would hold them.
  std::string Bytes() const;

private:
  struct Closer {
    void operator()(sqlite3* connection) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

  void Open();
  Statement Prepare(const char* sql) const;
  bool Step(const Statement& statement) const;
  std::string Execute(const char* sql) const;
  void Check(int result) const;
  void CheckSchema() const;
  std::int64_t Pragma(const char* name) const;
  void WriteOne(const SaveChange& change);

  std::unique_ptr<sqlite3, Closer> connection_;
  Statement put_, erase_;
  /// Looks at the budget left to the statement that runs: the progress handler counts it down.
  mutable int looksLeft_ = 0;
};

/// The key of the check row, which the game never sees nor writes.
inline constexpr std::string_view kCheckKey = "zestova.check";
/// The mark of a save written whole, in its `PRAGMA application_id`: "ZsTv".
inline constexpr std::int32_t kSaveMark = 0x5a735476;

} // namespace zestova
