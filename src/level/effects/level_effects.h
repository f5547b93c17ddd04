#pragma once

#include "engine/core/geometry.h"

#include <string_view>

namespace zestova {

class Run;

// One-off effects at a point of the world. Each removes itself.

void ShowSparkle(Run& run, Vec2 at);
/// A fountain of stars over a station that is new to the kitchen.
void ShowRevealBurst(Run& run, Vec2 at);
void ShowFloatingText(Run& run, std::string_view text, Vec2 at);
void ShowFlyingCoin(Run& run, Vec2 at);

} // namespace zestova
