#pragma once

#include "engine/draw/view.h"

#include <array>

namespace zestova {

inline constexpr int kSeatCount = 4;

/// The middle of each seat on the counter's far edge, the same in every kitchen.
inline constexpr std::array<Vec2, kSeatCount> kSeatPositions{FrameToWorld({466, 496}), FrameToWorld({900, 496}),
                                                             FrameToWorld({1330, 496}), FrameToWorld({1760, 496})};

/// A step in art pixels (y down), in the world.
constexpr Vec2 ArtStep(float right, float down) {
  return {right * kWorldUnitsPerArtPixel, -down * kWorldUnitsPerArtPixel};
}

/// A size in art pixels, in the world.
constexpr Vec2 ArtSize(float width, float height) {
  return ArtStep(width, -height);
}

} // namespace zestova
