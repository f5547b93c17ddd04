#pragma once

#include "data/restaurants.h"
#include "engine/core/handle.h"
#include "engine/core/string_map.h"

#include <array>
#include <vector>

namespace zestova {

class CookingWareHandler;
class DishHolder;
class DrinkTapHandler;
class Object;
class SideOrderHandler;
class SideOrderTapHandler;

/// The stations of the kitchen on screen, bought or not: `Shared<OpenKitchen>()`. The screen's builder fills it, and
/// stations, tutorials and the test player find each other through it. What a kitchen lacks stays empty.
struct OpenKitchen {
  int restaurant = 0;

  /// By number less one: main base, appetizer base, main raw item, appetizer raw item.
  std::array<Handle<Object>, 4> sources;
  std::array<Handle<Object>, 4> toppings;
  /// By kMainDish and kAppetizer, in the order in which they are bought. The pizzeria's plates are its trays.
  std::array<std::vector<Handle<DishHolder>>, 2> plates;
  std::array<std::vector<Handle<CookingWareHandler>>, 2> wares;
  std::vector<Handle<DrinkTapHandler>> glasses;
  Handle<SideOrderHandler> sideMachine;
  std::vector<Handle<SideOrderTapHandler>> sideSlots;
  Handle<Object> trashBin;

  /// The roles whose sprites have a name of their own.
  StringMap<std::string> looks;

  /// This restaurant's sprite for a role such as "main-cooked".
  std::string SpriteFor(std::string_view role) const;
};

/// "main" or "appetizer", as the roles spell a dish kind.
std::string_view RoleOfKind(int dishKind);

} // namespace zestova
