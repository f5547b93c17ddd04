/*
 * Decides from the restaurant and the level index which dish kinds are in play, how large a share
 * each may take and which product codes can be drawn. The constructor fixes the kinds, and the
 * share limits and the cooked-kind count follow from how many there are. The first restaurant has
 * its own codes, shares and unlock levels, so most methods branch on it. FirstOrders alone looks
 * at the save, to put codes that are still to be taught at the front.
 */
#include "data/generator/level_menu.h"

#include "data/game_data.h"
#include "data/generator/new_items.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/save/save_store.h"

namespace zestova {
namespace {

// The limits are indexed by dish kind, the slack by how many kinds are missing. The main dish and
// the drink are always in play, so at most two are missing and three slack values are enough.
struct ShareRules {
  std::array<float, kDishKindCount> maxOrderPrsntg;
  /// By the number of kinds that are not in play yet.
  std::array<float, 3> slack;
};
constexpr ShareRules kFirstRestaurantShares{{30, 25, 25, 20}, {0, 6.66f, 22.5f}};
constexpr ShareRules kOtherShares{{35, 25, 25, 15}, {0, 5, 20}};

// The order matters: DrawMainDish picks a single topping as its draw plus 1 and both as
// kBothToppings, and DrawAppetizer keeps to the first two entries while the second topping is
// locked.
constexpr std::array kToppingSuffixes{"", "D1", "D2", "D1D2"};
constexpr int kBothToppings = 3;

bool TossCoin(Random& random) {
  return random.Range(0, 2) == 1;
}

} // namespace

// The order of the kinds counts: DishMix hands surplus dishes to the next kind in this list and
// trims from its end.
LevelMenu::LevelMenu(int restaurant, int level) : restaurant_(restaurant), level_(level) {
  const UnlockLevels unlock = UnlockLevelsOf(restaurant);
  kinds_.push_back(kMainDish);
  if (level >= unlock.appetizer) kinds_.push_back(kAppetizer);
  kinds_.push_back(kDrink);
  if (level >= unlock.sideOrder) kinds_.push_back(kSideOrder);
}

bool LevelMenu::IsFirstRestaurant() const {
  return restaurant_ == GameData::FirstRestaurantIndex;
}

bool LevelMenu::HasTwoAppetizerToppings() const {
  return restaurant_ == kDragonGarden || restaurant_ == kNamasteKitchen || restaurant_ == kGelatoCorner;
}

// With one kind missing, a limit of 25 becomes 30 in most restaurants and 31.66 in the first.
float LevelMenu::ShareLimit(int kind) const {
  const ShareRules& rules = IsFirstRestaurant() ? kFirstRestaurantShares : kOtherShares;
  return rules.maxOrderPrsntg[kind] + rules.slack[kDishKindCount - kinds_.size()];
}

// The level test is the one that puts the appetizer into the first restaurant's menu, so with all
// four kinds in play there the result is 3.
int LevelMenu::CookedKindCount() const {
  const bool hasSalad = IsFirstRestaurant() && level_ >= GameData::hamAptzrUnlkLvl;
  return int(kinds_.size()) - (hasSalad ? 1 : 0);
}

// The coin is tossed before the kind is looked at, so a drink or a side order uses up a random
// draw too.
std::string LevelMenu::DrawCode(int kind, Random& random) const {
  const bool topped = TossCoin(random);
  if (kind == kMainDish) return DrawMainDish(topped, random);
  if (kind == kAppetizer) return DrawAppetizer(topped, random);
  return kind == kDrink ? "D" : "S";
}

std::string LevelMenu::DrawMainDish(bool topped, Random& random) const {
  if (IsFirstRestaurant()) {
    if (!topped || level_ < GameData::hamMainTpngUnlkLvl) return "CD1";
    Log("should give the topping here");
    return "CD1D2";
  }

  const std::array available{level_ >= GameData::mainTpng1UnlkLvl, level_ >= GameData::mainTpng2UnlkLvl};
  const int first = random.Range(0, 2);
  // A locked topping is not swapped for the other one: while only the first is unlocked, drawing 1
  // gives a plain dish.
  topped = topped && available[first];
  const bool wantsTwo = topped && TossCoin(random);
  const int second = random.Range(0, 2);
  if (!topped) return "M";
  if (!HasTwoAppetizerToppings()) Log("should give the topping here");
  // Both toppings need a second draw that differs from the first and is unlocked. Draws 0 and 1
  // give MD1D2 when both are unlocked; 0 and 0 give MD1.
  const bool getsTwo = wantsTwo && second != first && available[second];
  return std::string("M") + kToppingSuffixes[getsTwo ? kBothToppings : first + 1];
}

std::string LevelMenu::DrawAppetizer(bool topped, Random& random) const {
  if (IsFirstRestaurant()) return topped && level_ >= GameData::hamAptzrTpngUnlkLvl ? "CD3D4" : "CD3";
  if (!topped || level_ < GameData::aptzrTpngUnlkLvl) return "A";
  if (!HasTwoAppetizerToppings()) return "AD1";
  // The bound of 2 keeps D2 and D1D2 out until their level is reached; from then on all four
  // suffixes can come.
  return std::string("A") + kToppingSuffixes[random.Range(0, level_ >= GameData::aptzrTpng2UnlkLvl ? 4 : 2)];
}

std::vector<std::string> LevelMenu::FirstOrders(const SaveStore& prefs) const {
  if (level_ == 0 && !prefs.Flag(Key(SharedPreferences::isResTutorialCompleted, restaurant_))) {
    if (IsFirstRestaurant()) return {std::string("CD1"), "D"};
    return {"M"};
  }
  // Until the save has the item's flag, each generation of this level opens with the new item.
  const NewItem* item = NewItemOf(restaurant_, level_);
  if (item && !prefs.Flag(item->servedFlag)) return {item->code};
  return {};
}

} // namespace zestova
