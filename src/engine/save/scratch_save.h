#pragma once

#include "engine/save/save_store.h"

#include <filesystem>

namespace zestova {

/// Opens the copy of a save of today's game at `file`, in a scratch folder, with SQLite: SQLite plays its log's
/// committed frames or rolls its journal back there, in the copies beside it, and nothing stored in the file runs.
/// The save must pass its integrity check and hold the game's one table alone. Returns every row. Throws SaveDamage
/// when the bytes do not check, and SaveReadError when the system fails to give or take them.
StringMap<SavedValue> ReadScratchSave(const std::filesystem::path& file);

} // namespace zestova
