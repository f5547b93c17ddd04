#pragma once

#include "engine/kit/kit.h"

namespace zestova {

/// A round button with its caption beneath, measured from an edge or a corner of its parent.
Button& AddMenuButton(Object& parent, std::string name, std::string_view icon, std::string_view caption, Vec2 corner,
                      Vec2 at, Hue hue);

/// A restaurant's building on a card, fitted above its foot. The picture is empty until it is given a sprite.
Image& AddBuildingCard(Object& parent, Vec2 at, Vec2 size);
std::string BuildingSprite(int restaurant, bool open = true);

/// Falls over the whole of `parent`.
Object& AddConfetti(Object& parent);

} // namespace zestova
