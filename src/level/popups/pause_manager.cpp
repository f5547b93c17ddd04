/*
 * Stops and restarts the level by setting the game clock, the master volume and `isPaused`
 * together. Resuming waits for the popup to close before the clock runs again. Quitting goes to
 * the map at once with unlimited lives, and otherwise through the confirmation popup.
 */
#include "level/popups/pause_manager.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/audio/mixer.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"
#include "level/tutorial_state.h"
#include "services/ads/ads_handler.h"

namespace zestova {

namespace keys = SharedPreferences;

void PauseManager::OnCreated() {
  Game().SetInstance(*this);
  // `QuitPressed` leaves the clock stopped, so a new manager starts from a running clock and full
  // volume.
  Time().scale = 1;
  Game().Mixer().SetMasterVolume(1);
}

void PauseManager::PauseGame() {
  LogError("--> Calling Show Ads <--");
  Instance<AdsHandler>()->ShowAdsAtPause();
  Prefs().Add(keys::C_PauseCount, 1);
  Game().Mixer().SetMasterVolume(0);
  // The tutorial's pause is the common part: flag, clock and popup. The steps above belong to an
  // ordinary pause only.
  PauseGameForTutorial();
}

void PauseManager::PauseGameForTutorial() {
  isPaused = true;
  Time().scale = 0;
  parts.pausePopUp->Self().Show();
}

void PauseManager::CrossPressed() {
  PlayClick(*this);
  Start(Resume());
}

Routine PauseManager::Resume() {
  // The clock still stands at zero while the popup closes, so play does not move on behind it.
  co_await parts.pausePopUp->Close();
  parts.pausePopUp->Self().Hide();
  UnPauseGame();
}

void PauseManager::UnPauseGame() {
  Log("Unpause");
  isPaused = false;
  Game().Mixer().SetMasterVolume(1);
  Time().scale = 1;

  // Past this point the code runs only in the level that unlocks the first booster, and only until
  // its flag is set below.
  if (Shared<Selection>().levelNum != GameData::FirstBoosterUnlockLevel || Prefs().Flag(keys::isPauseTutCompleted))
    return;
  LogError("this is unpause the pause");
  TutorialState& tutorial = Shared<TutorialState>();
  tutorial.disableAll.Emit();
  // Hiding the hint over this popup does not end it, and it would hold the clock for good.
  tutorial.isTutorialActive = false;
  Prefs().SetFlag(keys::isPauseTutCompleted, true);
}

void PauseManager::QuitPressed() {
  PlayClick(*this);
  parts.pausePopUp->Self().Hide();
  // With unlimited lives there is none to lose, so no confirmation is needed.
  if (!Prefs().Flag(keys::isUnlimitedLifeActive)) {
    parts.LooseLifePopup->Show();
    return;
  }
  Game().Mixer().SetMasterVolume(1);
  Prefs().SetString(keys::SceneToBeLoaded, kMapScreen);
  Game().Screens().Load(kMapScreen);
}

} // namespace zestova
