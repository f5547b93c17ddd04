#pragma once

#include "engine/core/handle.h"

#include <array>
#include <string>
#include <vector>

namespace zestova {

class Image;
class Object;
class TapArea;

/// The stations that a level switches on by upgrades and by level. A kitchen leaves empty what it does not have.
struct KitchenStations {
  using List = std::vector<Handle<Object>>;

  int numberOfMainIngredients = 4;
  int numberOfSideOrder = 1;

  /// Build glasses and wares hidden: the level shows those that the player owns.
  /// In the Steak House, ovens 1 and 2 are the main wares and ovens 3 and 4 the appetizer wares.
  List drinksInfo;
  List kitchenMainDishCookingWare;
  List kitchenEntreeDishCookingWare;
  /// Covers that are hidden once the ware of the same index is owned.
  List kitchenMainDishCookingWareWindow;
  List kitchenEntreeDishCookingWareWindow;

  Handle<Image> drinksDispenser;
  /// Its sprite with one, two and three glasses.
  std::vector<std::string> drinksDispenserUpgrades;

  /// Topping stations by their number less one. The level shows, hides and reveals 1 to 3; in the Steak House, 2 to 4.
  std::array<Handle<Object>, 4> dressings;
  /// The appetizer's two sources (2 and 4), shown from the level that introduces it.
  std::array<Handle<Object>, 2> appetizerParts;
  /// Until it is introduced the Steak House hides its side-order machine; other kitchens disable its tap area.
  Handle<Object> sideOrder;
  Handle<TapArea> sideOrderTapArea;

  /// Hidden from the screen's creation until its start.
  List AllFoodItems;
};

} // namespace zestova
