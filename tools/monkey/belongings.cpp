/*
 * Checks a save against fixed rules and against the best values of earlier looks. Check throws at
 * the first breach. Values that may only rise go through NeverFalls, which remembers them in
 * best_, so the looks to be compared must share one Belongings.
 */
#include "monkey/belongings.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"
#include "sidegame/state/star_record.h"

#include <fmt/core.h>
#include <numeric>
#include <stdexcept>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

void RequireNoDebt(const SaveStore& prefs, std::string_view balance) {
  if (prefs.GetInt(balance) < 0) throw std::runtime_error(fmt::format("{} is {}", balance, prefs.GetInt(balance)));
}

} // namespace

void Belongings::Check(const SaveStore& prefs) {
  for (const keys::Name balance : keys::BoosterCount) RequireNoDebt(prefs, balance);
  for (const keys::Name balance : std::array<keys::Name, 4>{keys::coinsCount, keys::diamondsCount, "Lifes", "coins"}) {
    RequireNoDebt(prefs, balance);
  }

  int keysHeld = 0;
  for (int level = 0; level < kCampaignLevels; ++level) {
    const int restaurant = RestaurantOfLevel(level);
    // Levels count from 0 here and from 1 in the messages, which are also the names kept in best_.
    NeverFalls(Key("The state of level ", level + 1),
               StoredLevelState(prefs, restaurant, LocalLevelIndex(restaurant, level), kLevelLocked));
    NeverFalls(Key("The key of level ", level + 1), HasLevelKey(prefs, level));
    keysHeld += HasLevelKey(prefs, level);
  }
  // The stored counter must agree with the keys counted one by one above.
  if (prefs.GetInt(keys::Keys) != keysHeld) {
    throw std::runtime_error(fmt::format("{} keys are counted and {} held", prefs.GetInt(keys::Keys), keysHeld));
  }
  NeverFalls("The highest level", prefs.GetInt(keys::HighestLevelUnlocked));
  NeverFalls("The latest restaurant", PositionInPlayOrder(LatestUnlockedRestaurant(prefs)));

  int sideGameStars = 0;
  for (const sidegame::WorldStars& world : sidegame::ParseStarRecord(prefs.GetString("AllLevels"))) {
    // Carries the sum on from world to world; only the total is compared.
    sideGameStars = std::accumulate(world.begin(), world.end(), sideGameStars);
  }
  NeverFalls("The sum of the side game's star record", sideGameStars);
}

void Belongings::NeverFalls(const std::string& what, int now) {
  // The first look stores `now` and so passes. Later, 3 after 3 passes and 2 after 3 throws.
  int& best = best_.try_emplace(what, now).first->second;
  if (now < best) throw std::runtime_error(fmt::format("{} fell from {} to {}", what, best, now));
  best = now;
}

} // namespace zestova
