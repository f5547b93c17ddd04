/*
 * Draws a frame's batches through SDL, leaving out those that a later solid picture hides. Paint
 * first settles which textures to hold, then clears, submits the batches in order and presents.
 * What the texture cache knows of opacity decides both what is hidden and how a batch is blended.
 */
#include "engine/window/painter.h"

#include "engine/draw/art.h"
#include "engine/draw/font.h"
#include "engine/scene/run.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <malloc.h>

namespace zestova {

namespace {

bool Holds(const Rect& outer, const Rect& inner) {
  return outer.Union(inner) == outer;
}

// Corners 0 and 2 must be the covered area's least and greatest points, so a turned or mirrored
// quad does not pass. The batch must hold at least one quad.
bool IsOneUprightQuad(const DrawList::Batch& batch) {
  const DrawList::Quad& quad = batch.quads.front();
  return batch.quads.size() == 1 && Rect{quad[0].position, quad[2].position} == batch.covered &&
         quad[1].position == Vec2(quad[2].position.x, quad[0].position.y);
}

/// A software renderer keeps its textures on the heap, where the gaps that old ones leave would add up.
void ReturnFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

/// Each edge is rounded by itself, so that a clip keeps its far edge while it moves.
SDL_Rect ToPixels(const Rect& area) {
  // Edges at 10.4 and 20.6 become 10 and 21, a width of 11; rounding the width of 10.2 would lose
  // a pixel.
  const int left = int(std::lround(area.min.x)), top = int(std::lround(area.min.y));
  return {left, top, int(std::lround(area.max.x)) - left, int(std::lround(area.max.y)) - top};
}

} // namespace

void Painter::Paint(Run& run, const DrawList& list) {
  const Batches inSight = InSight(list.Batches());
  const bool wantsOthers = wanted_ != run.Art().wanted;
  if (wantsOthers) LetGoOfTheRest(run, inSight);
  if (textures_.IsEmpty()) {
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : inSight) pages.push_back(batch.texture);
    run.faults.Contain([&] { textures_.FetchTogether(pages); });
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (const DrawList::Batch& batch : inSight) run.faults.Contain([&] { Submit(batch); });
  SDL_RenderPresent(renderer_);
  // One page a frame, after the frame is shown, and not in a frame that has just let pages go.
  if (!wantsOthers) run.faults.Contain([&] { textures_.FetchAhead(wanted_); });
}

// A picture such as the loading overlay's hides the whole screen beneath it.
Painter::Batches Painter::InSight(Batches batches) const {
  Rect drawn = batches.empty() ? Rect() : batches.front().clip;
  std::size_t first = 0;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const DrawList::Batch& batch = batches[i];
    drawn = drawn.Union(batch.clip);
    // The last batch that covers every clip so far becomes the first one drawn. IsSolid is asked
    // last, as it may look at every quad.
    if (IsOneUprightQuad(batch) && Holds(batch.covered.Intersection(batch.clip), drawn) && IsSolid(batch)) first = i;
  }
  return batches.subspan(first);
}

// A texture not yet fetched counts as see-through, so nothing beneath it is dropped.
bool Painter::IsSolid(const DrawList::Batch& batch) const {
  const auto isFaded = [](const DrawList::Quad& quad) { return quad[0].color[3] < 255; };
  return !batch.additive && textures_.IsOpaque(*batch.texture) && std::ranges::none_of(batch.quads, isFaded);
}

void Painter::LetGoOfTheRest(Run& run, Batches inSight) {
  std::vector<const Texture*> needed = wanted_ = run.Art().wanted;
  std::ranges::copy(run.Art().Pages("ui"), std::back_inserter(needed));
  needed.push_back(&run.Font().Page());
  for (const DrawList::Batch& batch : inSight) needed.push_back(batch.texture);
  textures_.KeepOnly(needed);
  ReturnFreeMemory();
}

void Painter::Submit(const DrawList::Batch& batch) {
  const SDL_Rect clip = ToPixels(batch.clip);
  if (SDL_RectEmpty(&clip)) return;
  const int quads = int(batch.quads.size());
  // The indices are shared by all batches and only grow: quad 1 adds 4, 5, 6, 4, 6, 7.
  for (int quad = int(indices_.size()) / 6; quad < quads; ++quad) {
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
  }
  // Comes before IsSolid below, which knows a page to be opaque only once it is here.
  SDL_Texture* texture = textures_.Get(*batch.texture);
  SDL_RenderSetClipRect(renderer_, &clip);
  const SDL_BlendMode blending = batch.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
  SDL_SetTextureBlendMode(texture, IsSolid(batch) ? SDL_BLENDMODE_NONE : blending);
  const Vertex& first = batch.quads[0][0];
  // SDL steps through positions, colours and texture coordinates in the same vertices, so the
  // batch's quads must lie end to end in memory.
  SDL_RenderGeometryRaw(renderer_, texture, &first.position.x, sizeof first,
                        reinterpret_cast<const SDL_Color*>(first.color.data()), sizeof first, &first.uv.x, sizeof first,
                        quads * 4, indices_.data(), quads * 6, sizeof(int));
}

} // namespace zestova
