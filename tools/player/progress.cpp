/*
 * Fills a save store in an order that matters: the hint flags and a lock on the levels first, then
 * the won levels over that lock, and last the open level and the totals.
 */
#include "player/progress.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

#include <algorithm>

namespace zestova {

void WriteProgress(SaveStore& prefs, int levels, std::initializer_list<int> withoutKey) {
  namespace keys = SharedPreferences;
  for (const auto done :
       {keys::DirectedGamePlay, keys::isStoryFinished, keys::FirstTimeOnLevelScreen, keys::isUpgradeTutCompleted}) {
    prefs.SetFlag(done, true);
  }
  for (const auto hint : keys::TutLevelScreen) prefs.SetFlag(hint, true);
  prefs.SetFlag(keys::FirstTimePlay, false);
  prefs.SetFlag(keys::canShowSpecialOffer, false);
  LockAllLevelsForRestaurants(prefs);

  for (int level = 0; level < levels; ++level) {
    const bool hasKey = std::ranges::count(withoutKey, level) == 0;
    const int restaurant = RestaurantOfLevel(level);
    StoreLevelState(prefs, restaurant, LocalLevelIndex(restaurant, level), hasKey ? 3 : 1);
    prefs.SetFlag(Key(keys::isKeyCollected, level), hasKey);
    prefs.SetFlag(Key(keys::isKeyAnimated, level), hasKey);
  }
  // The earliest level without a key holds the player back: with 12 levels won and keys missing
  // for 7 and 4, this is the restaurant of level 4.
  const int latest = RestaurantOfLevel(withoutKey.size() > 0 ? std::min(withoutKey) : levels);
  if (const int next = LocalLevelIndex(latest, levels); next < LevelCountOf(latest)) {
    StoreLevelState(prefs, latest, next, kLevelOpen);
  }
  prefs.SetInt(keys::latestUnlockedRestaurant, latest);
  prefs.SetInt(keys::HighestLevelUnlocked, levels);
  // Each entry of withoutKey takes one key off, so the entries must be distinct and below levels
  // to match the flags written above.
  prefs.SetInt(keys::Keys, levels - int(withoutKey.size()));
}

} // namespace zestova
