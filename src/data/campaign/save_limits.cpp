/*
 * Clamps the listed numbers in the save into their ranges, so that readers after it meet no count,
 * index or upgrade outside its bounds. EnforceSaveLimits names the keys, LimitEach spreads one
 * range over a grid of them, and Limit compares, logs and writes back a single value.
 */
#include "data/campaign/save_limits.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

#include <climits>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr int kMostStars = 3, kMostUpgraded = 3;
/// Far beyond any upgrade, and small enough for a level's sums.
constexpr int kHighestPriceAddition = 1000;
/// The quickest station takes four.
constexpr float kMostSecondsSaved = 3;

// The type of the bounds picks the stored type: int bounds look for an int, float bounds for a
// float. A value held as another type is left alone. A NaN fails both comparisons and becomes the
// low bound.
template <class Number>
void Limit(SaveStore& prefs, std::string_view key, Number low, Number high) {
  const Number* stored = std::get_if<Number>(prefs.Find(key));
  if (!stored || (*stored >= low && *stored <= high)) return;
  const Number limited = *stored > high ? high : low;
  // Logged before Set, while the pointer still gives the old value.
  LogError("{} under {} is out of its range, and is set to {}", *stored, key, limited);
  prefs.Set(key, limited);
}

template <class Grid, class Number>
void LimitEach(SaveStore& prefs, const Grid& grid, Number low, Number high) {
  for (const auto& row : grid) {
    for (const keys::Name key : row) Limit(prefs, key, low, high);
  }
}

} // namespace

void EnforceSaveLimits(SaveStore& prefs) {
  for (const keys::Name balance : {keys::coinsCount, keys::diamondsCount}) Limit(prefs, balance, 0, INT_MAX);
  for (const keys::Name balance : keys::BoosterCount) Limit(prefs, balance, 0, INT_MAX);

  for (const keys::Name count : {keys::Keys, keys::HighestLevelUnlocked}) Limit(prefs, count, 0, kCampaignLevels);
  // An index, so it stops at 214, while the two counts above may reach 215.
  Limit(prefs, keys::MissingMedalLevel, 0, kCampaignLevels - 1);
  for (const int restaurant : GameData::restaurantUnlockOrder) {
    for (int level = 0; level < LevelCountOf(restaurant); ++level) {
      Limit(prefs, Key(keys::resLevelsState[restaurant], level), kLevelLocked, kMostStars);
    }
  }

  LimitEach(prefs, keys::mainIngredientsMaxCounts, 1, kMostUpgraded);
  LimitEach(prefs, keys::drinksMaxCounts, 1, kMostUpgraded);
  LimitEach(prefs, keys::NewSideOrderMaxCounts, 0, kMostUpgraded);
  LimitEach(prefs, keys::ProductUpgradePrices, 0, kHighestPriceAddition);
  // GetCookingTime reads these as floats, so the bounds must be floats too.
  LimitEach(prefs, keys::CookingTimeUpgrade, 0.f, kMostSecondsSaved);
}

} // namespace zestova
