#include "menus/title/first_play.h"

#include "data/campaign/medil_manger.h"
#include "data/campaign/prepare_level.h"
#include "data/campaign/progression.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"

namespace zestova {

void PrepareForFirtTime(Run& run) {
  constexpr int kRestaurant = GameData::FirstRestaurantIndex;
  SaveStore& prefs = run.Prefs();
  // The story also leads here, and it can be switched on for a player who has long won this level.
  if (StoredLevelState(prefs, kRestaurant, 0) <= kLevelOpen) StoreLevelState(prefs, kRestaurant, 0, kLevelOpen);
  if (!SelectAndPrepareLevel(run, kRestaurant, 0)) return OpenThroughLoading(run, kMapScreen);

  prefs.SetFlag(SharedPreferences::isTimerStopped, true);
  prefs.SetInt(SharedPreferences::FirstLevelCounter, 0);
  prefs.SetFlag(SharedPreferences::FromMainMenu, true);
  run.Shared<MedilManger>().checkIfCurrentLevelIsPlayedAndNoMedil(prefs, 0);
  Log("now allowing loading");
  OpenThroughLoading(run, resSceneNames[kRestaurant]);
}

} // namespace zestova
