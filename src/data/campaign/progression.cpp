/*
 * Converts between the ways of numbering restaurants and levels, and keeps each level's state and
 * key in the save. A restaurant has an id and a position in the play order; a level has an index
 * within its restaurant and a global one, linked by the running totals in LevelsNumByRes. The
 * functions that lock and unlock build on these conversions.
 */
#include "data/campaign/progression.h"

#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr int kFirstRestaurant = GameData::FirstRestaurantIndex;

std::string StateKey(int restaurant, int localLevel) {
  // Keyed by the restaurant's id, not its position. An id outside the list throws.
  return Key(SharedPreferences::resLevelsState.at(restaurant), localLevel);
}

void LockAllButTheFirstLevel(SaveStore& prefs) {
  prefs.SetInt(SharedPreferences::RestLevelsInitiallyLocked, 1);
  // Starts at 1, so the state of the very first level is left as it was.
  for (int level = 1; level < kCampaignLevels; ++level) {
    const int restaurant = RestaurantOfLevel(level);
    StoreLevelState(prefs, restaurant, LocalLevelIndex(restaurant, level), kLevelLocked);
  }
}

} // namespace

int PositionInPlayOrder(int restaurant) {
  const auto& order = GameData::restaurantUnlockOrder;
  const auto found = std::ranges::find(order, restaurant);
  // -1 marks a restaurant outside the play order, and the callers rely on its being below 0.
  return found == order.end() ? -1 : int(found - order.begin());
}

int LevelCountOf(int restaurant) {
  const int position = PositionInPlayOrder(restaurant);
  return position < 0 ? 0 : GameData::LevelsInRestaurants[position];
}

int FirstGlobalLevelAt(int position) {
  // If the totals began 20, 45, positions 0, 1 and 2 would start at levels 0, 20 and 45. Position
  // -1 also gives 0, so a restaurant outside the order has equal local and global indexes.
  return position <= 0 ? 0 : GameData::LevelsNumByRes.at(position - 1);
}

int GlobalLevelIndex(int restaurant, int localLevel) {
  return FirstGlobalLevelAt(PositionInPlayOrder(restaurant)) + localLevel;
}

int LocalLevelIndex(int restaurant, int globalLevel) {
  return globalLevel - FirstGlobalLevelAt(PositionInPlayOrder(restaurant));
}

int RestaurantOfLevel(int globalLevel) {
  const auto& totals = GameData::LevelsNumByRes;
  // Finds the first total above the level: with totals 20, 45, level 19 falls at position 0 and
  // level 20 at position 1. A level past the end is put in the last restaurant by the min below.
  const int position = int(std::ranges::upper_bound(totals, globalLevel) - totals.begin());
  return GameData::restaurantUnlockOrder[std::min(position, kCampaignRestaurants - 1)];
}

int StoredLevelState(const SaveStore& prefs, int restaurant, int localLevel, int fallback) {
  return prefs.GetInt(StateKey(restaurant, localLevel), fallback);
}

void StoreLevelState(SaveStore& prefs, int restaurant, int localLevel, int state) {
  prefs.SetInt(StateKey(restaurant, localLevel), state);
}

bool HasLevelKey(const SaveStore& prefs, int globalLevel) {
  return prefs.Flag(Key(SharedPreferences::isKeyCollected, globalLevel));
}

void GrantStarsAndKey(SaveStore& prefs, int globalLevel) {
  const int restaurant = RestaurantOfLevel(globalLevel);
  prefs.SetFlag(Key(SharedPreferences::isKeyCollected, globalLevel), true);
  StoreLevelState(prefs, restaurant, LocalLevelIndex(restaurant, globalLevel), 3);
}

int LatestUnlockedRestaurant(const SaveStore& prefs) {
  const int stored = prefs.GetInt(SharedPreferences::latestUnlockedRestaurant, kFirstRestaurant);
  // A stored id that is not in the play order counts as the first restaurant, so IsRestaurantOpen
  // has a real position to compare with.
  return PositionInPlayOrder(stored) < 0 ? kFirstRestaurant : stored;
}

bool IsRestaurantOpen(const SaveStore& prefs, int restaurant) {
  const int position = PositionInPlayOrder(restaurant);
  return position >= 0 && position <= PositionInPlayOrder(LatestUnlockedRestaurant(prefs));
}

void LockAllLevelsForRestaurants(SaveStore& prefs) {
  // Done once for a save: the locking sets this mark itself, and a second pass would lock levels
  // opened since.
  if (prefs.GetInt(SharedPreferences::RestLevelsInitiallyLocked) != 0) return;
  LockAllButTheFirstLevel(prefs);
  // The locking has just closed level 1 too, so a save that had already won level 0 gets it opened
  // again.
  if (StoredLevelState(prefs, kFirstRestaurant, 0) > kLevelOpen && prefs.Flag("Level1Win")) {
    StoreLevelState(prefs, kFirstRestaurant, 1, kLevelOpen);
  }
}

void UnlockRestaurantsNow(SaveStore& prefs) {
  const int position = prefs.GetInt(SharedPreferences::UnlockResCount);
  // Each call opens one restaurant and raises the count by one. Once all are open, further calls
  // do nothing.
  if (position < 0 || position >= kCampaignRestaurants) return;
  if (position == 0) {
    prefs.SetFlag(SharedPreferences::DirectedGamePlay, true);
    prefs.SetFlag(SharedPreferences::isStoryFinished, true);
    // Has to come before the grants below, which it would otherwise overwrite.
    LockAllButTheFirstLevel(prefs);
  }

  const int restaurant = GameData::restaurantUnlockOrder[position];
  const int levels = LevelCountOf(restaurant);
  // With totals 20, 45, position 1 has 25 levels, so first is 20 and last is 20 + 25 - 1 = 44. The
  // loop below then grants levels 19 to 43 and leaves 44 to be played.
  const int first = FirstGlobalLevelAt(position), last = first + levels - 1;
  // The restaurant before was left one key short.
  for (int level = std::max(first - 1, 0); level < last; ++level) GrantStarsAndKey(prefs, level);
  StoreLevelState(prefs, restaurant, levels - 1, 1);

  // The index of the last level is also the number of levels before it: with last at 44, levels 0
  // to 43 make 44 wins and 44 keys.
  prefs.SetInt(SharedPreferences::HighestLevelUnlocked, last);
  prefs.SetInt(SharedPreferences::AC_LevelsWon, last);
  prefs.SetInt(SharedPreferences::Keys, last);
  prefs.SetInt(SharedPreferences::latestUnlockedRestaurant, restaurant);
  prefs.SetInt(SharedPreferences::UnlockResCount, position + 1);
  Log("res index: {} res starting level: {} levels in res: {} previous res: {} won key: {}", position, first, levels,
      position > 0 ? RestaurantOfLevel(first - 1) : -1, last);
}

} // namespace zestova
