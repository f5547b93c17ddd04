#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace zestova {

/// What the game's two readers of SQLite bytes share: the save in memory (PrefsDatabase) and an older save's copy in a
/// scratch folder (ReadScratchSave). Both read outside input, so both hold it to the same rules.

/// The whole of the game's schema. A file that holds anything else was not written by the game alone.
inline constexpr std::string_view kPrefsTable = "CREATE TABLE prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID";

/// Nothing stored in the bytes may run, whatever their schema says; and no step of a statement takes longer than some
/// seconds. `looksLeft` is the budget of the step under way: set it to kLooksPerStep before each.
void Distrust(sqlite3* connection, int& looksLeft);
inline constexpr int kLooksPerStep = 10'000;

/// A row of `sqlite_schema` that is the game's own table.
bool IsPrefsTable(sqlite3_stmt* schemaRow);

std::string TextAt(sqlite3_stmt* row, int column);

/// A number that no number of the game's can hold was not written by the game: it reads as the nearest that can, and
/// the log names it.
int NearestInt(std::int64_t whole, std::string_view key);
float NearestFloat(double real, std::string_view key);

} // namespace zestova
