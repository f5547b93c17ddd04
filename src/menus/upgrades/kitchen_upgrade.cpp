/*
 * Sets the title and the test buttons each time the upgrade screen is enabled, and leaves the
 * screen in a fixed order: close the popup, show the hint if one is due, hide the screen.
 */
#include "menus/upgrades/kitchen_upgrade.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "menus/upgrades/kitchen_upgrade_items.h"
#include "services/clock/game_time_manager.h"

namespace zestova {

void KitchenUpgrade::OnEnabled() {
  const bool testing = Instance<GameTimeManager>()->testing;
  parts_.testUpgradeBtn->Show(testing);
  parts_.testProdUpgrade->Show(testing);
  parts_.titleText->Set(Prefs().GetString(SharedPreferences::restaurantName.at(RestaurantToUpgrade(Game()))));
}

void KitchenUpgrade::OnContinueButton() {
  // A second press during the closing would start Leave again.
  if (parts_.popup->IsClosing()) return;
  PlayClick(*this);
  Start(Leave());
}

Routine KitchenUpgrade::Leave() {
  co_await parts_.popup->Close();
  // Inside a restaurant nobody can show the hint, so it keeps waiting for the map.
  if (showLifeHint && Prefs().Flag(SharedPreferences::canShowLifeTutorial)) {
    // Cleared before the call, so the hint is shown once.
    Prefs().SetFlag(SharedPreferences::canShowLifeTutorial, false);
    showLifeHint();
  }
  Self().Hide();
}

} // namespace zestova
