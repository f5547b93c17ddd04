/*
 * Introduces a kitchen's stations as the player's level unlocks them. OnStarted gets the list from
 * RevealsOf, sets visibility itself only in the first restaurant, and hands the list to
 * RevealNewStations. That routine skips what is locked or already flagged in the save, and starts
 * Celebrate for the rest.
 */
#include "level/stations/enable_dressing_ingredient.h"

#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/effects/level_effects.h"

namespace zestova {

std::vector<EnableDressingIngredient::Reveal> EnableDressingIngredient::RevealsOf(int restaurant) const {
  const auto& toppings = stations_.dressings;
  const auto& toppingFlags = SharedPreferences::EnabledItemsOnRestaurant.at(restaurant);
  const auto sideFlag = SharedPreferences::EnabledSideOrdersOnRestaurant.at(restaurant);

  std::vector<Reveal> reveals;
  if (restaurant == GameData::FirstRestaurantIndex) {
    reveals = {{{toppings[1]}, GameData::hamMainTpngUnlkLvl, toppingFlags[0], true},
               {{toppings[2]}, GameData::hamAptzrUnlkLvl, toppingFlags[1]},
               {{toppings[3]}, GameData::hamAptzrTpngUnlkLvl, toppingFlags[2]},
               {{stations_.sideOrder}, GameData::hamSideOdrUnlkLvl, sideFlag}};
  } else {
    // The appetizer's two parts share one reveal and one flag, so they are celebrated together.
    const auto& appetizer = stations_.appetizerParts;
    const auto appetizerFlag = SharedPreferences::EnabledIngrediantsOnRestaurant.at(restaurant);
    reveals = {{{toppings[0]}, GameData::mainTpng1UnlkLvl, toppingFlags[0]},
               {{toppings[1]}, GameData::mainTpng2UnlkLvl, toppingFlags[1]},
               {{toppings[2]}, GameData::aptzrTpngUnlkLvl, toppingFlags[2]},
               {{appetizer[0], appetizer[1]}, GameData::aptzrUnlkLvl, appetizerFlag},
               {{stations_.sideOrder}, GameData::sideOdrUnlkLvl, sideFlag}};
  }
  // Missing stations go first, then the reveals left with no object. OnStarted relies on this when
  // it calls front(), and a station the kitchen lacks does not get its flag set.
  for (Reveal& reveal : reveals) std::erase(reveal.objects, nullptr);
  std::erase_if(reveals, [](const Reveal& reveal) { return reveal.objects.empty(); });
  return reveals;
}

void EnableDressingIngredient::OnStarted() {
  const int restaurant = Shared<Selection>().resID;
  const int level = Shared<Selection>().resLevel;
  std::vector<Reveal> reveals = RevealsOf(restaurant);
  if (restaurant == GameData::FirstRestaurantIndex) {
    // Looking at the front object is enough, since each reveal of the first restaurant holds a
    // single one.
    for (const Reveal& reveal : reveals) reveal.objects.front()->Show(level >= reveal.unlockLevel);
  } else {
    Log("other res");
  }
  // The routine outlives this call, so it takes the list by value.
  Start(RevealNewStations(std::move(reveals), level));
}

Routine EnableDressingIngredient::RevealNewStations(std::vector<Reveal> reveals, int level) {
  co_await Seconds(2);
  for (const Reveal& reveal : reveals) {
    // The level need not match exactly: a station unlocked at 5 whose flag is still unset is
    // revealed at level 7 too.
    if (level < reveal.unlockLevel || Prefs().Flag(reveal.flag)) {
      if (reveal.unlockLevel == GameData::mainTpng2UnlkLvl) Log("its disabled her");
      continue;
    }
    // Set before the show starts, so leaving the level midway does not bring it back next time.
    Prefs().SetFlag(reveal.flag, true);
    // Started rather than awaited, so all new stations celebrate at once.
    for (const Handle<Object>& station : reveal.objects) Start(Celebrate(station, reveal.tripleBurst));
  }
}

Routine EnableDressingIngredient::Celebrate(Handle<Object> station, bool tripleBurst) {
  // Read before any tween runs, because the second ScaleTo must return to exactly this size.
  const Vec2 restingScale = station->Show().scale;
  ScaleTo(*station, restingScale * 1.3f, 0.45f, Ease::OutBack);
  PunchRotation(*station, 7, 1.2f);
  co_await Seconds(0.5f);
  ScaleTo(*station, restingScale, 0.6f, Ease::OutBounce);

  // Kept for the later bursts, so all three appear at one point, about 0.5, 1.2 and 1.4 seconds
  // after the start.
  const Vec2 at = station->GlobalPosition();
  ShowRevealBurst(Game(), at);
  if (!tripleBurst) co_return;
  co_await Seconds(0.7f);
  ShowRevealBurst(Game(), at);
  co_await Seconds(0.2f);
  ShowRevealBurst(Game(), at);
}

} // namespace zestova
