/*
 * Turns the upgrade counts in the save, and the level number, into what a kitchen shows and how
 * many slots it works with. SourceCount and DrinkCount read the counts, and ShowFirst applies them
 * to the front of a station list. The first restaurant has its own rule for wares. The class
 * changes no state of its own, only the kitchen's objects and the LevelState it is given.
 */
#include "level/stations/station_setup.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/tap_area.h"
#include "level/level_state.h"
#include "level/stations/kitchen_stations.h"

#include <algorithm>

namespace zestova {
namespace {

// Positions in a restaurant's row of mainIngredientsMaxCounts, so the order here must match the
// order there.
enum Source { kMainPlates, kAppetizerPlates, kMainWares, kAppetizerWares };
constexpr int kMostUpgraded = 3;

// Objects past the count keep their present state, which is why the lists must be built hidden. A
// count beyond the list's end stops at its size, and one of zero or less touches nothing.
void ShowFirst(const KitchenStations::List& objects, int count, bool shown = true) {
  for (int index = 0; index < std::min(count, int(objects.size())); ++index) objects[index]->Show(shown);
}

} // namespace

int StationSetup::SourceCount(int source) const {
  // A stored 0 counts as 1, so a kitchen has at least one of each source without any upgrade.
  return std::max(prefs_.GetInt(SharedPreferences::mainIngredientsMaxCounts.at(restaurant_).at(source)), 1);
}

int StationSetup::DrinkCount() const {
  return std::max(prefs_.GetInt(SharedPreferences::drinksMaxCounts.at(restaurant_)[0]), 1);
}

// Appends to the level's lists, so they must be empty beforehand; a second call would double the
// slots.
void StationSetup::BuildSlotTable(LevelState& level) const {
  for (int source = 0; source < stations_.numberOfMainIngredients; ++source) {
    level.mainIngredientsInfo.push_back({.MaxCount = SourceCount(source)});
  }
  for (int machine = 0; machine < stations_.numberOfSideOrder; ++machine) {
    const auto key = SharedPreferences::NewSideOrderMaxCounts.at(restaurant_).at(machine);
    // Unlike the main sources this has no minimum of 1, so a stored 0 gives a machine no slots.
    level.sideOrderInfo.push_back({.MaxCount = prefs_.GetInt(key)});
  }
}

void StationSetup::ShowDrinkGlasses() const {
  if (DrinkCount() <= kMostUpgraded) ShowFirst(stations_.drinksInfo, DrinkCount());
}

void StationSetup::CheckKitchenUpgrades() const {
  const int mainWares = SourceCount(kMainWares);
  if (restaurant_ == GameData::FirstRestaurantIndex) {
    // Two ovens come with the kitchen, and each of the two oven upgrades adds another.
    const int plates = SourceCount(kMainPlates);
    if (plates >= 1 && plates <= kMostUpgraded) ShowFirst(stations_.kitchenMainDishCookingWare, 2);
    // This list holds only the added ovens: a count of 1 shows none of them, 2 shows one and 3
    // shows both.
    if (mainWares <= kMostUpgraded) ShowFirst(stations_.kitchenEntreeDishCookingWare, mainWares - 1);
    return;
  }

  ShowFirst(stations_.kitchenMainDishCookingWare, mainWares);
  // The same count goes to both lists, so cover and ware of one index swap places.
  ShowFirst(stations_.kitchenMainDishCookingWareWindow, mainWares, false);

  const int appetizerWares = SourceCount(kAppetizerWares);
  Log("Unlocked Entree Dish Kitchenware: {}", appetizerWares);
  ShowFirst(stations_.kitchenEntreeDishCookingWare, appetizerWares);
  ShowFirst(stations_.kitchenEntreeDishCookingWareWindow, appetizerWares, false);

  // One glass is the first picture, at index 0. A kitchen without pictures fails the range check,
  // so its dispenser handle is not touched.
  const int look = DrinkCount() - 1;
  if (look >= 0 && look < std::ssize(stations_.drinksDispenserUpgrades)) {
    stations_.drinksDispenser->SetSprite(stations_.drinksDispenserUpgrades[look]);
  }
}

void StationSetup::EnableDressingsWhenNeeded(int level) const {
  Log("selected level org is: {}", level);
  constexpr std::array kToppingLevels{GameData::mainTpng1UnlkLvl, GameData::mainTpng2UnlkLvl,
                                      GameData::aptzrTpngUnlkLvl};
  for (std::size_t index = 0; index < kToppingLevels.size(); ++index) {
    // A topping the kitchen lacks is skipped without a log. The fourth entry of dressings has no
    // level here and is left alone.
    if (const auto& topping = stations_.dressings[index]) topping->Show(level >= kToppingLevels[index]);
  }

  const bool sellsSides = level >= GameData::sideOdrUnlkLvl;
  if (stations_.sideOrderTapArea) {
    // Only the tap area is switched, so the machine stays in view before its level. A missing one
    // is reported only once the level needs it.
    stations_.sideOrderTapArea->SetEnabled(sellsSides);
  } else if (sellsSides) {
    LogError("Add Sidedish refferance here");
  }

  const bool sellsAppetizers = level >= GameData::aptzrUnlkLvl;
  for (const Handle<Object>& part : stations_.appetizerParts) {
    if (part) {
      part->Show(sellsAppetizers);
    } else if (sellsAppetizers) {
      LogError("Add Referances for the appitizer");
    }
  }
}

} // namespace zestova
