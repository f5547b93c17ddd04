/*
 * Chooses one wish per currency before looking at any price, so a wish that is too dear is saved
 * for and not swapped for a cheaper item of the same currency.
 */
#include "player/shopping.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"
#include "engine/scene/run.h"
#include "menus/upgrades/kitchen_shop.h"

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// The order in which the upgrade screen recommends them.
constexpr std::array kWishList{kMainPlates,     kMainWares,    kMainPrice,  kAppetizerPlates, kAppetizerWares,
                               kAppetizerPrice, kDrinkGlasses, kDrinkPrice, kSideOrderSlots,  kSideOrderPrice};

std::optional<int> SavingFor(const KitchenShop& shop, bool inGems) {
  std::optional<int> wish;
  for (const int id : kWishList) {
    if (KitchenShop::IsProduct(id) != inGems || !shop.IsOffered(id) || !shop.CanUpgrade(id)) continue;
    // The strict comparison leaves a tie to the earlier entry of the wish list: candidates at
    // levels 2, 1 and 1 give the second.
    if (!wish || shop.Level(id) < shop.Level(*wish)) wish = id;
  }
  return wish;
}

} // namespace

std::optional<int> NextUpgrade(Run& run, int restaurant) {
  const int highestLevel = run.Prefs().GetInt(keys::HighestLevelUnlocked);
  if (highestLevel < GameData::RunKitchenUpgradeTutorialAtLevel) return std::nullopt;

  run.Shared<GameData>().InitCoinsForKitchenUpgrade(restaurant);
  run.Shared<GameData>().InitCoinsForProductUpgrade(restaurant);
  const KitchenShop shop(run, restaurant, highestLevel);
  // Coins come first. Gems are looked at only when the coin items yield no wish or the coins don't
  // reach for it.
  for (const bool inGems : {false, true}) {
    const std::optional<int> wish = SavingFor(shop, inGems);
    if (wish && shop.Cost(*wish) <= run.Prefs().GetInt(inGems ? keys::diamondsCount : keys::coinsCount)) return wish;
  }
  return std::nullopt;
}

} // namespace zestova
