/*
 * Copies the switches between the preferences and the shared SoundManager, and redraws the crosses
 * after each change.
 */
#include "sidegame/main_scene/sound_settings.h"

#include "engine/behaviour.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {

SoundSettings::SoundSettings(Object& soundOff, Object& musicOff) : soundOff_(soundOff), musicOff_(musicOff) {}

void SoundSettings::InitialiseSoundSettings() {
  // Testing one key is enough, as Flip writes both. With nothing saved, the manager keeps the
  // values it has.
  if (Prefs().Has("SoundOn")) Shared<SoundManager>() = {Prefs().GetInt("MusicOn"), Prefs().GetInt("SoundOn")};
  ShowCrosses();
}

void SoundSettings::SoundOnOff() {
  Flip(Shared<SoundManager>().soundOn);
}

void SoundSettings::MusicOnOff() {
  Flip(Shared<SoundManager>().musicOn);
}

void SoundSettings::Flip(int& setting) {
  // Turns 0 into 1 and any other value into 0. `setting` refers into the shared manager, so the
  // lines below already see the change.
  setting = setting == 0;
  ShowCrosses();
  Prefs().SetInt("SoundOn", Shared<SoundManager>().soundOn);
  Prefs().SetInt("MusicOn", Shared<SoundManager>().musicOn);
}

void SoundSettings::ShowCrosses() {
  soundOff_->Show(Shared<SoundManager>().soundOn == 0);
  musicOff_->Show(Shared<SoundManager>().musicOn == 0);
}

} // namespace zestova::sidegame
