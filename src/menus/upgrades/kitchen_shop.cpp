/*
 * Works out what one restaurant can upgrade, at what cost and with what effect, and carries out
 * the purchase. Levels are read from the save at each call, while costs, prices and times come
 * from GameData, which holds them for one restaurant at a time. So GameData must have been set up
 * for the same restaurant before those are asked for, and refreshed after a purchase, which writes
 * to the save alone.
 */
#include "menus/upgrades/kitchen_shop.h"

#include "data/campaign/progression.h"
#include "data/game_data.h"
#include "data/generator/new_items.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// All of these are recommended up to level 2, then up to level 3, and only then the side order.
constexpr std::array kCoreItems{kMainPlates,     kMainWares,      kMainPrice,    kAppetizerPlates,
                                kAppetizerWares, kAppetizerPrice, kDrinkGlasses, kDrinkPrice};
constexpr std::array kSideOrderItems{kSideOrderSlots, kSideOrderPrice};

// Levels are the outer loop, so an item at level 1 wins over an earlier one at level 2. An item
// that is not offered is skipped, as nobody could raise its level and it would hold the
// recommendation for good. A locked one is not skipped.
template <class Items>
std::optional<int> LeastUpgraded(const KitchenShop& shop, const Items& items) {
  for (int level = 1; level < kTopUpgradeLevel; ++level) {
    for (const int id : items) {
      if (shop.IsOffered(id) && shop.Level(id) == level) return id;
    }
  }
  return std::nullopt;
}

} // namespace

KitchenShop::KitchenShop(Run& run, int restaurant, int highestUnlockLevel)
    : prefs_(run.Prefs()), data_(run.Shared<GameData>()), resNo_(restaurant), highestUnlockLevel_(highestUnlockLevel) {}

bool KitchenShop::HasSingleDish() const {
  return resNo_ == GameData::FirstRestaurantIndex;
}

bool KitchenShop::IsOffered(int id) const {
  return !HasSingleDish() || (id != kAppetizerPlates && id != kAppetizerWares);
}

bool KitchenShop::IsItemUnlocked(int id) const {
  if (id != kSideOrderSlots && id != kSideOrderPrice) return true;
  const int levelRequiredToUnlock = UnlockLevelsOf(resNo_).sideOrder;
  // The required level is local to the restaurant, so it is turned into a global index before the
  // comparison.
  return highestUnlockLevel_ >= GetSelectedLevelOfRestaurent(levelRequiredToUnlock);
}

int KitchenShop::GetSelectedLevelOfRestaurent(int localLevel) const {
  return GlobalLevelIndex(resNo_, localLevel);
}

std::string_view KitchenShop::LevelKey(int id) const {
  if (IsProduct(id)) return keys::ProductUpgradeLevel.at(resNo_).at(id - kMainPrice);
  if (id == kDrinkGlasses) return keys::drinksMaxCounts.at(resNo_)[0];
  if (id == kSideOrderSlots) return keys::NewSideOrderMaxCounts.at(resNo_)[0];
  return keys::mainIngredientsMaxCounts.at(resNo_).at(id);
}

int KitchenShop::Level(int id) const {
  // An item never bought has no entry in the save and counts as level 1.
  return std::clamp(prefs_.GetInt(LevelKey(id), 1), 1, kTopUpgradeLevel);
}

// At the top level this still gives the second cost, so ask CanUpgrade first.
int KitchenShop::Cost(int id) const {
  const bool first = Level(id) == 1;
  if (IsProduct(id)) {
    return (first ? data_.GemsRequiredForProductUpgrade1 : data_.GemsRequiredForProductUpgrade2).at(id - kMainPrice);
  }
  return (first ? data_.CoinsRequiredForKitchenUpgrade1 : data_.CoinsRequiredForKitchenUpgrade2).at(id);
}

int KitchenShop::Price(int product) const {
  const std::array prices{data_.MainProductPrice, data_.AptzProductPrice, data_.DrinkProductPrice,
                          data_.SideProductPrice};
  return prices.at(product - kMainPrice);
}

int KitchenShop::NextPriceAddition(int product) const {
  // Whole numbers, so the fraction is dropped: a price of 15 with an increment of 10 percent would
  // add 1.
  return Price(product) * (Level(product) == 1 ? GameData::PP1stIncrement : GameData::PP2ndIncrement) / 100;
}

int KitchenShop::PriceAfterUpgrade(int product) const {
  return GameData::BasePrice(resNo_, product - kMainPrice) + NextPriceAddition(product);
}

float KitchenShop::PreparationTime(int id) const {
  // In the order of the ids from kMainWares to kSideOrderSlots; another id makes at() throw.
  const std::array times{data_.MainPreprTime, data_.AptzrPrepTime, data_.DrinkPrepTime, data_.SidePreprTime};
  return times.at(id - kMainWares);
}

// Does not look at the lock or the top level itself, so the caller must have checked CanUpgrade.
bool KitchenShop::UnlockSelectedItem(int id) const {
  const std::string_view balance = IsProduct(id) ? keys::diamondsCount : keys::coinsCount;
  if (!Spend(prefs_, balance, Cost(id))) return false;

  if (SpeedsUp(id)) {
    const std::string_view secondsSaved = keys::CookingTimeUpgrade.at(resNo_).at(id - kMainWares);
    prefs_.SetFloat(secondsSaved, prefs_.GetFloat(secondsSaved) + GameData::CookingTimeDecrease);
  } else if (IsProduct(id)) {
    prefs_.SetInt(keys::ProductUpgradePrices.at(resNo_).at(id - kMainPrice), NextPriceAddition(id));
  }
  // Raised last, because NextPriceAddition above still needs the old level to choose the
  // increment.
  prefs_.SetInt(LevelKey(id), Level(id) + 1);
  return true;
}

std::optional<int> KitchenShop::Recommended() const {
  const std::optional<int> core = LeastUpgraded(*this, kCoreItems);
  return core ? core : LeastUpgraded(*this, kSideOrderItems);
}

void KitchenShop::RecordFullyUpgraded() const {
  const std::string recorded = Key(keys::IsKitchenFullyUpgraded, resNo_);
  if (prefs_.Flag(recorded)) return;
  prefs_.SetFlag(recorded, true);
  prefs_.Add(keys::AC_kitchenUp, 1);
  prefs_.SetInt(Key(keys::C_KFullyUpgrade, resNo_), 1);
}

} // namespace zestova
