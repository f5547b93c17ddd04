#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Popup;
} // namespace zestova

namespace zestova::sidegame {

/// The settings popup's two switches, each crossed out while it is off.
class SoundSettings : public Component {
public:
  SoundSettings(Object& soundOff, Object& musicOff);

  void InitialiseSoundSettings();
  void SoundOnOff();
  void MusicOnOff();

  void OnCreated() override { InitialiseSoundSettings(); }

private:
  void Flip(int& setting);
  void ShowCrosses();

  Handle<Object> soundOff_, musicOff_;
};

Popup& AddSettingsPopup(Run& run);

} // namespace zestova::sidegame
