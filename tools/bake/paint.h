#pragma once

#include "bitmap.h"
#include "sheet.h"

namespace bake {

struct PaintedSprite {
  SpriteRequest request;
  Box box{};
  Bitmap bitmap;
};

/// Renders one sprite of a sheet. Throws when it comes out empty.
PaintedSprite Paint(const Sheet& sheet, const SpriteRequest& request);

/// Writes a PNG of all the sprites with their names and pivots, for the artist to look at.
void SaveOverview(const std::vector<PaintedSprite>& sprites, const std::filesystem::path& file);

} // namespace bake
