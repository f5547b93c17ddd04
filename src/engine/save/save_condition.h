#pragma once

#include <string_view>

namespace zestova {

/// How a start found the save, for as long as the player has not been told. The numbers are stored in saves.
/// CopyUnreadable: damaged, and its copy could not be read, so the save started afresh and the copy is kept aside.
/// LastVisitLost: the save's log held a visit that could not be read, and a copy of it is kept.
enum class SaveCondition { Sound, RestoredFromCopy, StartedAfresh, CopyUnreadable, LastVisitLost };

/// The number of the Condition in which the save was found, for as long as the player has not seen it. It comes in
/// the same file as the save that took a damaged one's place, so a start that ends at any moment leaves the damaged
/// save or the notice owed. The notice deletes it once dismissed.
inline constexpr std::string_view kNoticeOwed = "SaveNoticeOwed";
/// The name under which a copy that could not be read is kept, for the notice of it.
inline constexpr std::string_view kCopyKeptAs = "SaveCopyKeptAs";

} // namespace zestova
