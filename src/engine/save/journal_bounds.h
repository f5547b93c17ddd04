#pragma once

#include <cstddef>
#include <string_view>

namespace zestova {

/// No save of the game's has ever held more: a journal or a log that names a larger save is not the save's.
inline constexpr std::size_t kLargestOlderSave = 64 << 20;

/// What a rollback journal beside a save of today's game is to the save.
enum class JournalKind {
  /// Empty, or marked as played back: SQLite has nothing to roll back, so it is not copied to where SQLite looks.
  Cold,
  /// It names a super-journal, which ties a transaction over several databases together. The save is one database,
  /// so such a journal was never its own; SQLite would open the file that it names, wherever that is, and might
  /// delete it.
  Foreign,
  /// The transaction that it rolls back was never committed, and every field is within bounds: SQLite may play it.
  Hot,
};

/// Reads the journal's fields before SQLite sees any: the page size (that of `save`), the sector size, the count of
/// pages in each part, the size in pages that the save is rolled back to (within what a save can hold), each page's
/// number and its sum. A hot journal that fails any of them cannot roll the save back whole, so the save it lies
/// beside, which may hold half of a transaction, is damaged: throws SaveDamage.
JournalKind ExamineJournal(std::string_view journal, std::string_view save);

} // namespace zestova
