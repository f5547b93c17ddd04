/*
 * Turns roles into sprite paths and dish kinds into role names.
 */
#include "kitchen/open_kitchen.h"

#include "data/game_data.h"

#include <fmt/core.h>

namespace zestova {

std::string OpenKitchen::SpriteFor(std::string_view role) const {
  const auto look = looks.find(role);
  // A role without an entry in looks names its own sprite: "main-cooked" in restaurant 3 gives
  // "Restaurant-3/main-cooked".
  return fmt::format("Restaurant-{}/{}", restaurant, look == looks.end() ? role : std::string_view(look->second));
}

std::string_view RoleOfKind(int dishKind) {
  return dishKind == kMainDish ? "main" : "appetizer";
}

} // namespace zestova
