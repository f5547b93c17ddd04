/*
 * Prepares the saved data and then registers the services, the loading and the info popup for a
 * run. The save limits are enforced before anything else here writes to the save.
 */
#include "data/install.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/save_limits.h"
#include "data/game_data.h"
#include "data/loading/loading_script.h"
#include "data/popups/info_popup.h"
#include "data/remote/plist_orv_controler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"

namespace zestova {
namespace {

// Written at every install, so the names in the save follow GameData::kDisplayNames.
void StoreRestaurantNames(SaveStore& prefs) {
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    prefs.SetString(SharedPreferences::restaurantName[restaurant], GameData::kDisplayNames[restaurant]);
  }
}

} // namespace

void InstallData(Run& run) {
  EnforceSaveLimits(run.Prefs());
  StoreRestaurantNames(run.Prefs());
  run.AddService<AudioController>("AudioController");
  run.AddService<PlistORVControler>("PlistORVControler");
  RegisterLoading(run);
  RegisterInfoPopup(run);
}

} // namespace zestova
