#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"

#include <array>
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
    std::vector<Quad> quads;
  };

  void Clear(Vec2 windowSize);
  void Add(const Texture& texture, const Quad& quad, const Rect& clip, bool additive);

  Vec2 WindowSize() const { return windowSize_; }
  int BatchCount() const { return used_; }
  const Batch& BatchAt(int index) const { return batches_[index]; }

private:
  Batch& BatchFor(const Texture& texture, const Rect& area, const Rect& clip, bool additive);

  Vec2 windowSize_{};
  /// Those beyond `used_` are kept for their memory.
  std::vector<Batch> batches_;
  int used_ = 0;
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
