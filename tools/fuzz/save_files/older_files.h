#pragma once

#include "engine/save/older_save.h"

namespace zestova::fuzz {

/// Files of a save as the game kept them before its saves were written whole, made by SQLite as that game made
/// them, of a player who held `before` and then played `visit`.
struct OlderFolders {
  /// The visit in the log, of a game killed after it, in several commits.
  OlderSaveFiles killed;
  /// Once a checkpoint copied the log into the save.
  OlderSaveFiles checkpointed;
  /// Once a later commit began the log again over the frames before it.
  OlderSaveFiles begunAgain;
  /// The visit in one transaction in the journal's mode, some of whose pages stand in the save, the journal hot.
  OlderSaveFiles interrupted;
  /// The save beside the journal of the transaction that it committed, whose header says that it was played.
  OlderSaveFiles committed;
};

OlderFolders MakeOlderFolders(const StringMap<SavedValue>& before, const StringMap<SavedValue>& visit);

/// What SQLite itself plays of the files as they are, in a folder of their own: every row, or nothing when it
/// refuses them. A journal that names another database is never handed to it, for SQLite would open that.
std::optional<StringMap<SavedValue>> PlayedBySqlite(const OlderSaveFiles& files);

} // namespace zestova::fuzz
