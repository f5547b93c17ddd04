#pragma once

#include "engine/save/save_store.h"

#include <optional>
#include <string>

namespace zestova {

/// The files of a save of the game as it was before its saves were written whole: an SQLite file, with the log that
/// SQLite kept beside it, or a rollback journal. Bytes as they were read from the data folder.
struct OlderSaveFiles {
  std::string save;                   // save.db
  std::optional<std::string> log;     // save.db-wal, when there is one
  std::optional<std::string> journal; // save.db-journal, when there is one
};

struct OlderSave {
  StringMap<SavedValue> values; // everything the save and its log hold, the log's committed frames played
  bool lastVisitLost = false;   // the log held committed frames that cannot all be read
};

/// Reads from copies in a scratch folder of its own, which it removes. Throws SaveDamage when the save cannot be
/// read whole (a journal whose fields are out of bounds is damage, as is a save that fails its checks), and
/// SaveReadError when no scratch folder can be made or written.
OlderSave ReadOlderSave(const OlderSaveFiles& files);

} // namespace zestova
