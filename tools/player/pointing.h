#pragma once

#include "engine/core/geometry.h"

#include <optional>

namespace zestova {

class Object;
class Run;

/// The middle of an object's tap area or, when it has none, its origin, in window pixels.
Vec2 PixelOf(const Object& object);

/// What a tap at that window pixel would work; null when it is nothing, or a dimmed button.
Object* ReachedAt(const Run& run, Vec2 pixel);

/// Where to tap the first button at or below `holder` that a tap can work now.
std::optional<Vec2> ButtonWithin(const Object& holder);

/// Where to tap the close button of the popup on top, once it has finished opening.
std::optional<Vec2> PopupCloseButton(const Run& run);

} // namespace zestova
