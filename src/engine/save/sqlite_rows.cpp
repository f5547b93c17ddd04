/*
 * Holds a SQLite connection to a fixed set of limits and reads its columns into types the game can
 * keep. Odd values are not refused here: missing text becomes empty, and finite numbers out of
 * range are clamped and logged.
 */
#include "engine/save/sqlite_rows.h"

#include "engine/core/log.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <sqlite3.h>

namespace zestova {

void Distrust(sqlite3* connection, int& looksLeft) {
  constexpr int kSettings[][2] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                  {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                  {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                  {SQLITE_DBCONFIG_ENABLE_VIEW, 0}};
  for (const auto& [setting, value] : kSettings) sqlite3_db_config(connection, setting, value, nullptr);
  // SQLite looks at the budget once in so many of its instructions.
  constexpr int kInstructionsPerLook = 100'000;
  // The handler counts down the caller's own integer, which must outlive it, and a nonzero return
  // interrupts the statement. From 10'000, the 10'001st look does that, after about a billion
  // instructions.
  sqlite3_progress_handler(
      connection, kInstructionsPerLook, [](void* left) { return int(--*static_cast<int*>(left) < 0); }, &looksLeft);
}

bool IsPrefsTable(sqlite3_stmt* schemaRow) {
  return TextAt(schemaRow, 0) == "table" && TextAt(schemaRow, 1) == "prefs" && TextAt(schemaRow, 2) == "prefs" &&
         TextAt(schemaRow, 3) == kPrefsTable;
}

std::string TextAt(sqlite3_stmt* row, int column) {
  // The text is asked for before its length, since this call may convert the value and so change
  // the byte count.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

int NearestInt(std::int64_t whole, std::string_view key) {
  const int nearest = int(std::clamp<std::int64_t>(whole, INT_MIN, INT_MAX));
  if (nearest != whole) LogError("The save holds {} under {}, which reads as {}", whole, key, nearest);
  return nearest;
}

float NearestFloat(double real, std::string_view key) {
  // Infinities and NaN pass through unlogged; a finite 1e39 becomes FLT_MAX.
  if (!std::isfinite(real) || std::abs(real) <= FLT_MAX) return float(real);
  const float nearest = real > 0 ? FLT_MAX : -FLT_MAX;
  LogError("The save holds {} under {}, which reads as {}", real, key, nearest);
  return nearest;
}

} // namespace zestova
