/*
 * Repaints a frame's draw list on the processor and returns it as pixels. CaptureScreen walks the
 * batches back to front and decodes each page file at its first use; Paint finds the pixels a quad
 * covers, row by row, and Blend mixes one texel sample into each. The list must have been
 * finished, since batches have no quads before that.
 */
#include "engine/draw/capture.h"

#include "engine/core/faults.h"
#include "engine/core/files.h"
#include "engine/draw/art.h"
#include "engine/draw/draw_list.h"
#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace zestova {

namespace {

using Quad = DrawList::Quad;

/// The first pixel whose centre is at or past `edge`.
int PixelFrom(float edge) {
  // An edge at 10.5 gives pixel 10 and one at 10.6 gives 11. Used for both ends of a span, it
  // gives a pixel on a shared edge to just one of two neighbouring quads.
  return int(std::ceil(edge - 0.5f));
}

void Blend(std::uint8_t* target, const Pixels& source, Vec2 texel, const Vertex& tint, bool additive) {
  // Bilinear sampling in 256ths of a texel, with 128 taken off because texel centres lie at
  // halves. A texel x of 2.75 becomes 576: texel 2, with a weight of 64 for texel 3. At the upper
  // clamp the weight is 0, and the zero step then keeps the read inside the row.
  const int x = std::clamp(int(texel.x * 256) - 128, 0, (source.width - 1) * 256);
  const int y = std::clamp(int(texel.y * 256) - 128, 0, (source.height - 1) * 256);
  const int right = x & 255, down = y & 255;
  const std::uint8_t* above = source.At(x >> 8, y >> 8);
  const std::uint8_t* below = down ? above + std::ptrdiff_t(source.width) * 4 : above;
  const int step = right ? 4 : 0;
  const auto channel = [&](int c) {
    const int upper = above[c] * (256 - right) + above[c + step] * right;
    const int lower = below[c] * (256 - right) + below[c + step] * right;
    return ((upper * (256 - down) + lower * down) >> 16) * tint.color[c] / 255;
  };
  const int alpha = channel(3);
  if (alpha == 0) return;
  for (int c = 0; c < 3; ++c) {
    // The source colour is not premultiplied, so alpha is applied here. Colour 200 at alpha 128
    // over 100 gives 150, or 200 when additive. Only an additive sum can pass 255.
    target[c] = std::uint8_t(std::min((channel(c) * alpha + target[c] * (additive ? 255 : 255 - alpha)) / 255, 255));
  }
}

// Every quad is convex and evenly textured, so its first three corners give the whole mapping.
void Paint(Pixels& frame, const DrawList::Batch& batch, const Quad& quad, const Pixels& source) {
  const Vec2 size(source.width, source.height);
  const Transform corners{quad[1].position - quad[0].position, quad[2].position - quad[0].position, quad[0].position};
  const Transform texels{(quad[1].uv - quad[0].uv) * size, (quad[2].uv - quad[0].uv) * size, quad[0].uv * size};
  // Goes from window pixels back to fractions along the quad's two sides, and from those to
  // texels.
  const Transform toTexel = texels * corners.Inverse();
  const Rect clip = batch.clip.Intersection(batch.covered).Intersection({{}, Vec2(frame.width, frame.height)});
  if (clip.Empty()) return;

  for (int y = PixelFrom(clip.min.y); y < PixelFrom(clip.max.y); ++y) {
    const float centre = float(y) + 0.5f;
    // The span starts inside out, so a row that no side crosses paints nothing.
    float left = clip.max.x, right = clip.min.x;
    for (int i = 0; i < 4; ++i) {
      const Vec2 a = quad[i].position, b = quad[(i + 1) % 4].position;
      // A corner exactly on the centre line counts as above it for both its sides, so crossings
      // come in pairs. Level sides are skipped too, which keeps the division below from being by
      // zero.
      if ((a.y <= centre) == (b.y <= centre)) continue;
      const float crossing = std::clamp(a.x + (b.x - a.x) * (centre - a.y) / (b.y - a.y), clip.min.x, clip.max.x);
      left = std::min(left, crossing);
      right = std::max(right, crossing);
    }
    for (int x = PixelFrom(left), end = PixelFrom(right); x < end; ++x) {
      Blend(frame.At(x, y), source, toTexel(Vec2(float(x) + 0.5f, centre)), quad[0], batch.additive);
    }
  }
}

} // namespace

Pixels CaptureScreen(Run& run) {
  const DrawList& list = run.Draw();
  Pixels frame(int(list.WindowSize().x), int(list.WindowSize().y));
  // Blend writes only the three colours, so the frame's alpha has to be made opaque here.
  for (std::size_t alpha = 3; alpha < frame.rgba.size(); alpha += 4) frame.rgba[alpha] = 255;

  std::map<const Texture*, std::optional<Pixels>> pages;
  for (const DrawList::Batch& batch : list.Batches()) {
    const Texture& texture = *batch.texture;
    const Pixels* pixels = &texture.pixels;
    if (!texture.file.empty()) {
      // A page that cannot be read is left out, as the window leaves it out, and is a fault.
      const auto tried = pages.try_emplace(&texture);
      std::optional<Pixels>& page = tried.first->second;
      // Decoded only when the entry is new. A page that failed leaves an empty entry, so later
      // batches neither read nor report it again.
      if (tried.second) run.faults.Contain([&] { page = DecodePage(ReadAsset(texture.file), texture.file); });
      if (!page) continue;
      pixels = &*page;
    }
    for (const Quad& quad : batch.quads) Paint(frame, batch, quad, *pixels);
  }
  return frame;
}

} // namespace zestova
