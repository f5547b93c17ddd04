#pragma once

#include <filesystem>
#include <string_view>

namespace zestova {

/// Sets aside what stands at `file` (the save or its copy) as it was, under the first free `save.<kind>-N.db` of its
/// folder, and the save's log and journal beside it under the same name (`save.<kind>-N.db-wal`) when `withLog`. A
/// regular file is linked there and stays where it was, so that a start that ends in the middle leaves it as it
/// found it; one that was linked there before is not linked again. Anything else is renamed. The log and journal are
/// linked when `keepLog`, or else moved. On the disk when it returns; throws a line for the player when it cannot.
std::filesystem::path SetAsideSave(const std::filesystem::path& file, std::string_view kind, bool withLog,
                                   bool keepLog = false);

/// The save's log and its rollback journal, as the game before saves were written whole kept them beside it.
inline constexpr std::string_view kLogSuffix = "-wal", kJournalSuffix = "-journal", kIndexSuffix = "-shm";

/// `save` with the suffix: `save.db-wal`.
std::filesystem::path Beside(const std::filesystem::path& save, std::string_view suffix);

} // namespace zestova
