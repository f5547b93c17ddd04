#pragma once

#include "data/game_data.h"

namespace zestova {

class SaveStore;

// A restaurant has an id and a position in the play order. A level has a local index within its restaurant and a
// global one over the campaign. Level states are stored by local index, keys by global index.

inline constexpr int kCampaignRestaurants = int(GameData::restaurantUnlockOrder.size());
inline constexpr int kCampaignLevels = GameData::LevelsNumByRes.back();

/// A level's state is one of these or its best stars, 1 to 3.
inline constexpr int kLevelLocked = -1, kLevelOpen = 0;

/// -1 for a restaurant that is not in the campaign.
int PositionInPlayOrder(int restaurant);
/// 0 for a restaurant that is not in the campaign.
int LevelCountOf(int restaurant);
int FirstGlobalLevelAt(int position);
int GlobalLevelIndex(int restaurant, int localLevel);
int LocalLevelIndex(int restaurant, int globalLevel);
int RestaurantOfLevel(int globalLevel);

int StoredLevelState(const SaveStore& prefs, int restaurant, int localLevel, int fallback = kLevelOpen);
void StoreLevelState(SaveStore& prefs, int restaurant, int localLevel, int state);
bool HasLevelKey(const SaveStore& prefs, int globalLevel);
/// As if the level had been won with three stars. Counting the key is left to the caller.
void GrantStarsAndKey(SaveStore& prefs, int globalLevel);

/// Always a restaurant of the campaign.
int LatestUnlockedRestaurant(const SaveStore& prefs);
bool IsRestaurantOpen(const SaveStore& prefs, int restaurant);

/// The one-time initialisation of the level states. It does nothing after the first time.
void LockAllLevelsForRestaurants(SaveStore& prefs);
/// For developers: each call completes one more restaurant, up to the key of its last level.
void UnlockRestaurantsNow(SaveStore& prefs);

} // namespace zestova
