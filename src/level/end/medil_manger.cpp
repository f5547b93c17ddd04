/*
 * Classifies a level by the save's highest unlocked number and its key.
 */
#include "level/end/medil_manger.h"

#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/save/save_store.h"

namespace zestova {

void MedilManger::checkIfCurrentLevelIsPlayedAndNoMedil(const SaveStore& prefs, int globalLevel) {
  // With 5 as the highest, level 5 is new and level 3 is a replay.
  Is_newLevel = globalLevel >= prefs.GetInt(SharedPreferences::HighestLevelUnlocked);
  RePlayMedelLevel = !Is_newLevel && !HasLevelKey(prefs, globalLevel);
}

} // namespace zestova
