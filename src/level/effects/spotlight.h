#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <string_view>

namespace zestova {

class Object;

inline constexpr std::string_view kSpotlightTag = "Spotlight";

/// Darkness over the whole kitchen but for a round hole at its origin. It starts hidden. While it shows, the save-me
/// offer keeps clear of the hole.
Object& AddSpotlight(Object& parent, std::string name, Vec2 at, float diameter);

} // namespace zestova
