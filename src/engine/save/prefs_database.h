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
  /// A read-only copy of the bytes, whose header's odd bytes are mended (save_header.h). Throws SaveDamage unless
  /// they are a database that passes its integrity check and whose schema is the game's alone.
  explicit PrefsDatabase(std::string_view bytes);
  PrefsDatabase(PrefsDatabase&&) noexcept;
  ~PrefsDatabase();

  /// Every row but the check, a number past what the game's numbers hold read as the nearest they hold.
  StringMap<SavedValue> Values() const;
  /// The check of the generation and of every row but the check, in key order.
  std::uint64_t CheckOfRows(std::uint64_t generation) const;
  /// The check row's value, if there is one.
  std::optional<std::uint64_t> StoredCheck() const;
  /// `PRAGMA user_version`, which holds the generation, and `PRAGMA application_id`, the mark of a save.
  std::uint32_t Generation() const;
  std::int32_t Mark() const;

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
