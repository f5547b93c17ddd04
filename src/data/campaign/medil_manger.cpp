/*
 * Sorts a level into new, replayed for its key, or replayed with the key already won.
 */
#include "data/campaign/medil_manger.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/core/log.h"
#include "engine/save/save_store.h"

namespace zestova {

void MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(const SaveStore& prefs, int level) {
  // With 7 stored, level 7 is new, while level 6 is a replay that can still win a key if it has
  // none.
  Is_newLevel = level >= prefs.GetInt(SharedPreferences::HighestLevelUnlocked);
  RePlayMedelLevel = !Is_newLevel && !HasLevelKey(prefs, level);
  if (Is_newLevel) {
    Log("New Level.");
  } else if (RePlayMedelLevel) {
    Log("Replay this Level to get Key.");
  } else {
    Log("Already Played this Old Level And Collected Key here.");
  }
}

} // namespace zestova
