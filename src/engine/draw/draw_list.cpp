#include "engine/draw/draw_list.h"

#include <algorithm>

namespace zestova {

namespace {

Rect AreaOf(const DrawList::Quad& quad) {
  Rect area{quad[0].position, quad[0].position};
  for (const Vertex& vertex : quad) area = area.Union({vertex.position, vertex.position});
  return area;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

std::uint8_t ToByte(float share) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is a call for every quad drawn.
  return std::uint8_t(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);
}

} // namespace

void DrawList::Clear(Vec2 windowSize) {
  windowSize_ = windowSize;
  used_ = 0;
}

void DrawList::Add(const Texture& texture, const Quad& quad, const Rect& clip, bool additive) {
  const Rect area = AreaOf(quad);
  if (!Overlap(area, clip)) return;
  Batch& batch = BatchFor(texture, area, clip, additive);
  batch.covered = batch.covered.Union(area);
  batch.quads.push_back(quad);
}

// A quad may join an earlier batch as long as nothing drawn since then lies where it goes.
DrawList::Batch& DrawList::BatchFor(const Texture& texture, const Rect& area, const Rect& clip, bool additive) {
  for (int i = used_ - 1; i >= 0; --i) {
    Batch& batch = batches_[i];
    if (batch.texture == &texture && batch.clip == clip && batch.additive == additive) return batch;
    const auto inTheWay = [&](const Quad& quad) { return Overlap(AreaOf(quad), area); };
    if (Overlap(batch.covered, area) && std::ranges::any_of(batch.quads, inTheWay)) break;
  }
  if (used_ == int(batches_.size())) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.texture = &texture;
  batch.clip = clip;
  batch.additive = additive;
  batch.covered = area;
  batch.quads.clear();
  return batch;
}

void Brush::Draw(const Texture& texture, const Rect& area, const Rect& uv, Color color) const {
  if (area.Empty()) return;
  Draw(texture, {Vec2{area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}, area.min},
       {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}}, color);
}

void Brush::Draw(const Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                 Color color) const {
  const std::array bytes{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a * alpha)};
  if (bytes[3] == 0) return;
  DrawList::Quad quad;
  for (int i = 0; i < 4; ++i) quad[i] = {toWindow(corners[i]), bytes, uv[i]};
  list.Add(texture, quad, clip, additive);
}

} // namespace zestova
