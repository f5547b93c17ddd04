#pragma once

#include "engine/core/geometry.h"
#include "engine/core/string_map.h"

#include <array>
#include <optional>
#include <vector>

namespace zestova {

/// What stands where in one kitchen, in world units. Read from assets/kitchens, which is in pixels of the art's frame.
struct KitchenLayout {
  /// A station and its dial.
  struct Timed {
    Vec2 at, timer;
  };

  /// Where the middle of the restaurant's sign hangs. Above the fourth seat's bubble and every head, and in the top
  /// bar's gap between the target and the pause button, no window from 4:3 to 20:9 hides its name.
  Vec2 sign{};
  std::array<std::optional<Vec2>, 4> sources;
  std::vector<Vec2> toppings;
  /// By dish kind.
  std::array<std::vector<Vec2>, 2> plates;
  std::array<std::vector<Timed>, 2> wares;
  /// The main wares, by index, that share one heater glowing beneath them. Most kitchens have none.
  std::vector<int> heatedWares;
  Vec2 drinkMachine{};
  std::vector<Timed> glasses;
  Timed sideMachine{};
  std::vector<Vec2> sideSlots;
  std::optional<Vec2> sideTopping;
  Vec2 trashBin{};
  /// From the burn overlay's spots to the wares, in the world.
  Transform burnSpotToWare;
  StringMap<std::string> looks;

  /// Throws when the file is missing or malformed.
  static KitchenLayout Load(int restaurant);
};

} // namespace zestova
