#pragma once

#include "engine/draw/view.h"

#include <array>

namespace zestova {

inline constexpr int kSeatCount = 4;

/// The middle of each seat on the counter's far edge, the same in every kitchen.
inline constexpr std::array<Vec2, kSeatCount> kSeatPositions{FrameToWorld({466, 496}), FrameToWorld({900, 496}),
                                                             FrameToWorld({1330, 496}), FrameToWorld({1760, 496})};

} // namespace zestova
