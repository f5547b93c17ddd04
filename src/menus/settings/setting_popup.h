#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Popup;
class Slider;
class Text;

/// The template "SettingPopup": the music and sound levels, and the restore of earlier purchases.
class SettingPopup : public Component {
public:
  struct Level {
    Handle<Slider> slider;
    Handle<Text> amount;
  };

  /// `restoreNote` answers the restore button.
  SettingPopup(Popup& popup, Level music, Level sound, Text& restoreNote);

  void ChangeMusicLevel();
  void ChangeSoundLevel();
  void RestorePurchaser();
  void CloseSettingsPopup();

  void OnCreated() override;

private:
  int Store(const Level& level, std::string_view key);
  Routine Close();

  Handle<Popup> popup_;
  Level music_, sound_;
  Handle<Text> restoreNote_;
};

/// A slider's 0 to 1 as a level from 0 to 100.
int LevelOfSlider(float value);

void RegisterSettings(Run& run);

} // namespace zestova
