#include "sidegame/main_scene/sound_settings.h"

#include "sidegame/popups/diner_look.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {

SoundSettings::SoundSettings(Object& soundOff, Object& musicOff) : soundOff_(soundOff), musicOff_(musicOff) {}

void SoundSettings::InitialiseSoundSettings() {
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
  setting = setting == 0;
  ShowCrosses();
  Prefs().SetInt("SoundOn", Shared<SoundManager>().soundOn);
  Prefs().SetInt("MusicOn", Shared<SoundManager>().musicOn);
}

void SoundSettings::ShowCrosses() {
  soundOff_->Show(Shared<SoundManager>().soundOn == 0);
  musicOff_->Show(Shared<SoundManager>().musicOn == 0);
}

Popup& AddSettingsPopup(Run& run) {
  Popup& popup = AddMenu(run, "PopUpSettings", "Settings", 460, true);
  const auto addSwitch = [&](const std::string& name, std::string_view icon, float x) -> Button& {
    Button& button = AddPictureButton(popup.Body(), "Button" + name, "ui/card", {x, -16}, {260, 270});
    AddImage(button.Face(), icon, {0, 30}, Vec2(130));
    AddLabel(button.Face(), name, {0, -78}, 38);
    Named(AddImage(button.Face(), "ui/cross", {40, 10}, Vec2(100)), name + "OnOff");
    return button;
  };
  Button& sound = addSwitch("Sound", "ui/sound", -140);
  Button& music = addSwitch("Music", "ui/music", 140);
  auto& settings =
      popup.Self().Add<SoundSettings>(sound.Face().Require("SoundOnOff"), music.Face().Require("MusicOnOff"));
  sound.clicked.Connect(settings, &SoundSettings::SoundOnOff);
  music.clicked.Connect(settings, &SoundSettings::MusicOnOff);
  return popup;
}

} // namespace zestova::sidegame
