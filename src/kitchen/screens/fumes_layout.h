#pragma once

#include "kitchen/line/cooking_timer.h"

namespace zestova {

/// Adds the hidden steam and smoke that rise from a cooking item. A `cold` one glitters with frost instead of steaming.
CookingTimer::Parts AddFumes(Object& item, Image& food, bool cold = false);

} // namespace zestova
