/*
 * Holds the table of what each level adds to a menu and looks it up by restaurant and level. The
 * first restaurant has its own rows and unlock levels, and all others share one set.
 */
#include "data/generator/new_items.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"

namespace zestova {
namespace {

// NewItemOf returns the first row that matches, so a restaurant group can have only one row per
// level. The codes have to be spelled as LevelMenu draws them, since they go into the same list of
// orders.
constexpr NewItem kNewItems[] = {
    {true, GameData::hamAptzrUnlkLvl, SharedPreferences::isFirstRes5D3TopingServed, "CD3"},
    {true, GameData::hamMainTpngUnlkLvl, SharedPreferences::isFirstRes5D2TopingServed, "CD1D2"},
    {true, GameData::hamAptzrTpngUnlkLvl, SharedPreferences::isFirstRes5D4TopingServed, "CD3D4"},
    {true, GameData::hamSideOdrUnlkLvl, SharedPreferences::isFirstRes5SideOrderServed, "S"},
    {false, GameData::aptzrUnlkLvl, SharedPreferences::isFirstAppatizerServed, "A"},
    {false, GameData::mainTpng1UnlkLvl, SharedPreferences::isFirstMD1TopingServed, "MD1"},
    {false, GameData::aptzrTpngUnlkLvl, SharedPreferences::isFirstAD1TopingServed, "AD1"},
    {false, GameData::mainTpng2UnlkLvl, SharedPreferences::isFirstMD2TopingServed, "MD2"},
    {false, GameData::sideOdrUnlkLvl, SharedPreferences::isFirstSideOrderServed, "S"},
};

} // namespace

// The values are filled in by position and are all integers, so a swapped pair would compile
// unnoticed. Keep the order of the fields in UnlockLevels.
UnlockLevels UnlockLevelsOf(int restaurant) {
  if (restaurant == GameData::FirstRestaurantIndex) {
    return {GameData::hamAptzrUnlkLvl, GameData::hamMainTpngUnlkLvl, GameData::hamAptzrTpngUnlkLvl,
            GameData::hamSideOdrUnlkLvl};
  }
  return {GameData::aptzrUnlkLvl, GameData::mainTpng1UnlkLvl, GameData::aptzrTpngUnlkLvl, GameData::sideOdrUnlkLvl};
}

// The pointer leads into the constant table, so it stays valid and the caller does not own it.
const NewItem* NewItemOf(int restaurant, int level) {
  const bool inFirstRestaurant = restaurant == GameData::FirstRestaurantIndex;
  for (const NewItem& item : kNewItems) {
    if (item.inFirstRestaurant == inFirstRestaurant && item.level == level) return &item;
  }
  return nullptr;
}

} // namespace zestova
