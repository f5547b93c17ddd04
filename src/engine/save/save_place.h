#pragma once

#include "engine/core/write_fault.h"

#include <filesystem>

namespace zestova {

/// Whether a save stands at the path where the next start will look for it: WriteFault::Gone when nothing, or
/// something other than a regular file, is there. What the game has open is not compared with it. A folder removed
/// or renamed while the game runs leaves nothing at the path, or a folder that another writer of the game made afresh
/// without a save; a folder swapped by a program of the player's own puts a whole save there again, under another
/// inode; and a second hard link, as backup tools make, changes neither the path nor the file.
WriteFault SaveAtItsPath(const std::filesystem::path& save);

} // namespace zestova
