/*
 * Gathers a frame's quads into batches that share texture, clip and blending, without changing
 * what lies over what. The order is Clear, then Add for each quad, usually through a Brush, then
 * Finish. Add keeps quads as they arrive and chains each to the one before it in its batch; Finish
 * copies every chain into one unbroken run. The batches' spans point into that storage, so they
 * hold only until the list is next cleared.
 */
#include "engine/draw/draw_list.h"

#include <algorithm>
#include <utility>

namespace zestova {

namespace {

/// More than any screen needs, so that a busy moment does not have to wait for memory.
constexpr std::size_t kUsualBatches = 128, kUsualQuads = 4096;

void Include(Rect& area, Vec2 low, Vec2 high) {
  area = {{std::min(area.min.x, low.x), std::min(area.min.y, low.y)},
          {std::max(area.max.x, high.x), std::max(area.max.y, high.y)}};
}

Rect AreaOf(const DrawList::Quad& quad) {
  Rect area{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) Include(area, vertex.position, vertex.position);
  return area;
}

bool Overlap(const Rect& a, const Rect& b) {
  // Strict comparisons: areas that merely share an edge do not overlap, so tiles side by side do
  // not keep later quads out of earlier batches.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::uint8_t ToByte(float share) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every quad drawn.
  return std::uint8_t(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);
}

} // namespace

void DrawList::Clear(Vec2 windowSize) {
  windowSize_ = windowSize;
  const auto restart = [](auto& list, std::size_t room) {
    list.clear();
    list.reserve(room);
  };
  restart(batches_, kUsualBatches);
  restart(latestOfBatch_, kUsualBatches);
  restart(added_, kUsualQuads);
  restart(byBatch_, kUsualQuads);
  restart(links_, kUsualQuads);
}

void DrawList::Add(const Texture& texture, const Quad& quad, const Rect& clip, bool additive) {
  const Rect area = AreaOf(quad);
  if (!Overlap(area, clip)) return;
  const std::size_t batch = BatchFor(texture, area, clip, additive);
  Include(batches_[batch].covered, area.min, area.max);
  // links_[i] describes added_[i], so both must grow together, and the index is taken before the
  // quad is pushed. If a batch gets quads 0 and 2, its latest is 2, whose link leads to 0, whose
  // link is kNone.
  links_.push_back({area, std::exchange(latestOfBatch_[batch], int(added_.size()))});
  added_.push_back(quad);
}

void DrawList::Finish() {
  byBatch_.resize(added_.size());
  auto first = byBatch_.end();
  for (std::size_t batch = batches_.size(); batch-- > 0;) {
    const auto end = first;
    // Chains run latest first, so filling from the back restores the order of adding. With quads 0
    // and 2 in the first batch and 1 in the second, the result is 0, 2, 1.
    for (int quad = latestOfBatch_[batch]; quad != kNone; quad = links_[quad].earlier) *--first = added_[quad];
    batches_[batch].quads = {first, end};
  }
}

// A quad may join an earlier batch as long as nothing drawn since then lies where it goes.
std::size_t DrawList::BatchFor(const Texture& texture, const Rect& area, const Rect& clip, bool additive) {
  for (std::size_t i = batches_.size(); i-- > 0;) {
    const Batch& batch = batches_[i];
    // Tested before Touches, because a quad may overlap the batch it joins: it is painted last
    // there.
    if (batch.texture == &texture && batch.clip == clip && batch.additive == additive) return i;
    if (Touches(i, area)) break;
  }
  batches_.push_back({&texture, clip, additive, area, {}});
  latestOfBatch_.push_back(kNone);
  return batches_.size() - 1;
}

bool DrawList::Touches(std::size_t batch, const Rect& area) const {
  // The covered area is a quick refusal only, as it may hold wide gaps. The areas compared next
  // are bounding boxes, so a turned quad can cost an extra batch but never a wrong order.
  if (!Overlap(batches_[batch].covered, area)) return false;
  for (int quad = latestOfBatch_[batch]; quad != kNone; quad = links_[quad].earlier) {
    if (Overlap(links_[quad].area, area)) return true;
  }
  return false;
}

void Brush::Draw(const Texture& texture, const Rect& area, const Rect& uv, Color color) const {
  if (area.Empty()) return;
  // Object coordinates have y up and textures have y down, so the corner at max.y goes with
  // uv.min.
  Draw(texture, {Vec2{area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}, area.min},
       {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}, color);
}

void Brush::Draw(const Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                 Color color) const {
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
  // Invisible quads are dropped after rounding: an alpha of 0.001 becomes 0, one of 0.002 becomes
  // 1.
  if (bytes[3] == 0) return;
  DrawList::Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {toWindow(corners[i]), bytes, uv[i]};
  list.Add(texture, quad, clip, additive);
}

} // namespace zestova
