#pragma once

#include "engine/save/save_store.h"

#include <cstdint>
#include <string_view>

namespace zestova {

/// What the bytes of a save written whole hold.
struct SaveImage {
  StringMap<SavedValue> values;
  std::uint64_t generation = 0;
};

/// A save's header is 100 bytes: fewer are no save at all.
inline constexpr std::size_t kSaveHeaderBytes = 100;

/// Reads the bytes of a save written whole, from a copy in memory, read-only, with nothing of their schema run.
/// Throws SaveDamage unless they check: the game's schema alone, every row readable, the mark, and a check of the
/// generation and the rows that matches.
SaveImage ReadSaveImage(std::string_view bytes);

/// Whether the bytes are of the game as it was before saves were written whole: an SQLite file without the mark.
/// Such a save is read as an older one (older_save.h). Anything shorter than a header is not.
bool IsOlderSave(std::string_view bytes);

} // namespace zestova
