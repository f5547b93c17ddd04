#pragma once

#include "paint.h"

namespace bake {

/// Packs the sprites into pages and writes them beside their index, `stem`.json.
/// A background gets a page of its own, so that showing one dish never loads a whole room.
void SaveAtlas(const std::vector<PaintedSprite>& sprites, const std::filesystem::path& stem);

} // namespace bake
