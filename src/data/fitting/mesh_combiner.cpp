/*
 * Replaces the separate pictures of several meshes by one square atlas and then joins the static
 * meshes. Combine packs the pictures, moves texture coordinates into the atlas and only then
 * merges, because the merge copies quads with their coordinates as they stand. Meshes that are not
 * static keep their own renderer and share the atlas.
 */
#include "data/fitting/mesh_combiner.h"

#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/run.h"

#include <algorithm>
#include <stdexcept>

namespace zestova {
namespace {

constexpr int kMostCellsASide = 8;

/// Cells fill each row from the left, and the rows from the bottom.
Pixels PackAtlas(Art& art, const std::vector<std::string>& textures, int cellsASide) {
  Pixels atlas;
  int cell = 0;
  for (const std::string& name : textures) {
    const Sprite* sprite = art.Get(name);
    if (!sprite) continue;
    const Pixels& picture = sprite->texture->pixels;
    // The first picture sets the cell size, which the others must match: 100 pixels with two cells
    // a side make an atlas of 200 by 200.
    if (cell == 0) atlas = Pixels(picture.width * cellsASide, picture.width * cellsASide);
    const int side = atlas.width / cellsASide;
    if (side == 0 || picture.width != side || picture.height != side) {
      throw std::runtime_error(name + " does not fit the cells of a combined atlas");
    }
    // Pixel rows run from the top but cells from the bottom, so in that atlas cell 0 starts at row
    // 100 and cell 2 at row 0. This agrees with v pointing up in Combine.
    const int left = cell % cellsASide * side, top = atlas.height - (cell / cellsASide + 1) * side;
    for (int row = 0; row < side; ++row) std::copy_n(picture.At(0, row), side * 4, atlas.At(left, top + row));
    ++cell;
  }
  return atlas;
}

} // namespace

void MeshRenderer::Draw(const Brush& brush) {
  const Sprite* sprite = mesh.empty() ? nullptr : Game().Art().Get(texture);
  if (!sprite) return;
  // Each quad is a copy, so turning v over for drawing leaves the stored mesh unchanged for the
  // next frame.
  for (Quad quad : mesh) {
    for (Vec2& uv : quad.uv) uv.y = 1 - uv.y;
    brush.Draw(*sprite->texture, quad.corners, quad.uv, kWhite);
  }
}

void CombineMeshesAndTextures::Combine() {
  if (objectsToCombine.size() < 2) return;
  std::vector<std::string> textures;
  for (const Handle<MeshRenderer>& renderer : objectsToCombine) {
    // A picture shared by several meshes takes one cell.
    if (std::ranges::count(textures, renderer->texture) == 0) textures.push_back(renderer->texture);
  }
  // The side doubles until the pictures fit: 3 need two cells a side, 5 need four, and 65 would
  // need sixteen, which is refused.
  int cellsASide = 1;
  while (cellsASide * cellsASide < int(textures.size())) cellsASide *= 2;
  if (cellsASide > kMostCellsASide) throw std::runtime_error("Too many pictures for one combined atlas");

  const std::string atlas = "combined/" + Self().Path();
  Game().Art().Adopt(atlas, PackAtlas(Game().Art(), textures, cellsASide));
  for (const Handle<MeshRenderer>& renderer : objectsToCombine) {
    const int cell = int(std::ranges::find(textures, renderer->texture) - textures.begin());
    const Vec2 corner(cell % cellsASide, cell / cellsASide);
    for (MeshRenderer::Quad& quad : renderer->mesh) {
      // Cell 3 of a two-by-two atlas has corner (1, 1), so (0.5, 0.5) becomes (0.75, 0.75).
      // Coordinates outside 0 to 1 would reach into a neighbouring cell.
      for (Vec2& uv : quad.uv) uv = (corner + uv) / float(cellsASide);
    }
    // Replaced last, since the search above needs the mesh's own picture name.
    renderer->texture = atlas;
  }
  MergeStaticMeshes(atlas);
}

void CombineMeshesAndTextures::MergeStaticMeshes(const std::string& atlas) {
  std::vector<Handle<MeshRenderer>> parts = objectsToCombine;
  std::erase_if(parts, [](const Handle<MeshRenderer>& part) { return !part->isStatic; });
  if (parts.size() < 2) return;

  MeshRenderer& merged = Self().Add<MeshRenderer>();
  merged.texture = atlas;
  for (const Handle<MeshRenderer>& part : parts) {
    // Goes from the part's space through the common one into this object's, so the quads stay in
    // place under their new owner.
    const Transform toMerged = Self().ToSpace().Inverse() * part->Self().ToSpace();
    // Taking the quads out of the part keeps them from being drawn twice.
    for (MeshRenderer::Quad quad : std::exchange(part->mesh, {})) {
      for (Vec2& corner : quad.corners) corner = toMerged(corner);
      merged.mesh.push_back(quad);
    }
    part->texture.clear();
    part->SetEnabled(false);
  }
}

} // namespace zestova
