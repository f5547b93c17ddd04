#pragma once

#include <string_view>

namespace zestova {

/// What the log beside a save of today's game holds, read before SQLite sees it.
struct LogScan {
  /// Its header is sound and of the save's page size: SQLite may play its committed frames. Any other log is one
  /// that SQLite would play nothing of, or refuse.
  bool playable = false;
  /// It holds committed frames that SQLite will not play, with pages that the save does not hold already: behind a
  /// header that is damaged, zeroed, of the other byte order or of other salts, or behind a frame that is lost,
  /// zeroed or damaged. A torn last frame, or frames of a transaction that never committed, were never the
  /// player's and do not count.
  bool commitsLost = false;
};

/// Throws SaveDamage when a commit that SQLite would play makes the save larger than any save of the game's.
LogScan ScanLog(std::string_view log, std::string_view save);

} // namespace zestova
