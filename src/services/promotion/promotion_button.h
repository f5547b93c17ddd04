#pragma once

#include "engine/core/geometry.h"

namespace zestova {

class Object;

/// A round button that shows the current cross-promotion. It is visible only while one is ready.
Object& AddCrossPromotionButton(Object& parent, Vec2 at);

} // namespace zestova
