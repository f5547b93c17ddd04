/*
 * Carries out the answer to the quit question: confirming costs a life and leads to the map, while
 * cancelling only puts the popup away.
 */
#include "services/lives/loose_life.h"

#include "data/audio/audio_controller.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/audio/mixer.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"
#include "services/lives/init_script.h"

namespace zestova {

void LooseLife::OKButtonPressed() {
  // Refuses further taps at once, so that a second one cannot spend another life.
  Self().takesTaps = false;
  Time().scale = 1;
  PlayClick(*this);
  Instance<InitScript>()->SpendLife(1);
  Game().Screens().Load(kMapScreen);
  Prefs().SetString(SharedPreferences::SceneToBeLoaded, kMapScreen);
  confirmed.Emit();
  Game().Mixer().SetMasterVolume(1);
}

void LooseLife::CrossPressed() {
  PlayClick(*this);
  Start(Cancel());
}

Routine LooseLife::Cancel() {
  co_await popup_->Close();
  // Hidden before the signal, so listeners find the popup already gone.
  Self().Hide();
  cancelled.Emit();
}

} // namespace zestova
