/*
 * Opens the plates the player has bought when the screen starts, and takes a ware's cover away
 * once the ware is shown.
 */
#include "kitchen/line/locked_stations.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/open_kitchen.h"

#include <algorithm>

namespace zestova {

void LockedPlatesScript::OnStarted() {
  for (const int dishKind : {kMainDish, kAppetizer}) {
    const int bought = Prefs().GetInt(SharedPreferences::mainIngredientsMaxCounts[Restaurant()][dishKind], 1);
    if (Restaurant() == kPizzeria) {
      LogError("this is the {} dishes serving amount: {}", dishKind == kMainDish ? "main" : "Entry", bought);
    }
    // A stored count outside 1 to 3 opens nothing, and the covers stay.
    if (bought < 1 || bought > 3) continue;

    const auto& plates = Kitchen().plates[dishKind];
    // In the Steak House a count of 2 opens 3 plates. The cap keeps the index within the kitchen's
    // plates; covers must be at least as long.
    const int open = std::min(Restaurant() == kSteakHouse ? bought + 1 : bought, int(plates.size()));
    for (int index = 0; index < open; ++index) {
      covers[dishKind][index]->Hide();
      plates[index]->Self().Show();
    }
  }
}

LockedStove::LockedStove(Object& originalStove) : originalStove_(originalStove) {}

void LockedStove::OnFrame() {
  if (originalStove_->IsShown()) Self().Hide();
}

} // namespace zestova
