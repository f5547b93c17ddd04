#pragma once

#include "support/game_start.h"

#include <filesystem>

namespace zestova {

/// Saves as the game wrote them before a save was written whole: an SQLite file of one table `prefs`, in WAL mode with
/// its log `save.db-wal` beside it, or with a hot journal `save.db-journal` when a commit was cut short. Each is made
/// by a child process that ends without closing the file, as a killed game does.

/// `save.db` holds `base`, and its log two commits that the game made after it and was killed: `logged`, then a key
/// "lastCommit" of 1. The last good copy holds `base` too.
void LayTodaysSaveWithLog(const std::filesystem::path& folder, const Earned& base, const Earned& logged);
/// `save.db` holds `committed`, half written over by a commit of `cutShort` that a kill ended, with the hot journal
/// that undoes it. The last good copy holds `copy`.
void LayTodaysSaveWithJournal(const std::filesystem::path& folder, const Earned& committed, const Earned& cutShort,
                              const Earned& copy);

/// The offset of the first frame's page in a log, and the size of a frame of it.
std::size_t FirstFramesPage(const std::filesystem::path& log);
std::size_t FrameSize(const std::filesystem::path& log);

} // namespace zestova
