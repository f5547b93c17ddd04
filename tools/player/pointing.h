#pragma once

#include "engine/core/geometry.h"

#include <optional>

namespace zestova {

class Object;
class Run;

/// The middle of an object's tap area or, when it has none, its origin, in window pixels.
Vec2 PixelOf(const Object& object);

/// Where to tap the close button of the popup on top, once it has finished opening.
std::optional<Vec2> PopupCloseButton(const Run& run);

} // namespace zestova
