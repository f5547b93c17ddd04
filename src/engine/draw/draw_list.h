#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <array>
#include <span>
#include <vector>

namespace zestova {

struct Texture;

struct Vertex {
  Vec2 position;
  std::array<std::uint8_t, 4> color;
  Vec2 uv;
};

/// A frame as textured quads in window pixels, gathered into as few draw calls as their order allows.
/// The window and the software painter both paint from it.
class DrawList {
public:
  /// Clockwise from the top left.
  using Quad = std::array<Vertex, 4>;

  struct Batch {
    const Texture* texture;
    Rect clip;
    bool additive;
    Rect covered;
    std::span<const Quad> quads;
  };

  void Clear(Vec2 windowSize);
  void Add(const Texture& texture, const Quad& quad, const Rect& clip, bool additive);
  /// Hands each batch its quads, once all have been added.
  void Finish();

  Vec2 WindowSize() const { return windowSize_; }
  /// One draw call each, back to front.
  const std::vector<Batch>& Batches() const { return batches_; }
  std::size_t QuadCount() const { return added_.size(); }

private:
  /// Each batch is a chain through the added quads, latest first, so no batch needs memory of its own.
  struct Link {
    Rect area;
    int earlier;
  };
  static constexpr int kNone = -1;

  std::size_t BatchFor(const Texture& texture, const Rect& area, const Rect& clip, bool additive);
  bool Touches(std::size_t batch, const Rect& area) const;

  Vec2 windowSize_{};
  std::vector<Batch> batches_;
  std::vector<int> latestOfBatch_;
  std::vector<Quad> added_, byBatch_;
  std::vector<Link> links_;
};

/// Draws one object into a list, in that object's own coordinates.
struct Brush {
  DrawList& list;
  Transform toWindow;
  Rect clip;
  float alpha = 1;
  /// The object's units in one art pixel.
  float artPixel = 1;
  bool additive = false;

  void Draw(const Texture& texture, const Rect& area, const Rect& uv, Color color) const;
  void Draw(const Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
            Color color) const;
};

} // namespace zestova
