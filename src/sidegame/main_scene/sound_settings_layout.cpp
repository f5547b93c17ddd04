/*
 * Builds the settings popup with its sound and music switches and returns it, leaving the close
 * button for the caller to connect.
 */
#include "sidegame/main_scene/sound_settings.h"

#include "engine/behaviour.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {

Popup& AddSettingsPopup(Run& run) {
  Popup& popup = AddMenu(run, "PopUpSettings", "Settings", 460, true);
  const auto addSwitch = [&](const std::string& name, std::string_view icon, float x) -> Button& {
    Button& button = AddPictureButton(popup.Body(), "Button" + name, "ui/card", {x, -16}, {260, 270});
    AddImage(button.Face(), icon, {0, 30}, Vec2(130));
    AddLabel(button.Face(), name, {0, -78}, 38);
    // The name is part of the wiring: "Sound" becomes "SoundOnOff", which Require looks up below
    // when the component is given its two crosses.
    Named(AddImage(button.Face(), "ui/cross", {40, 10}, Vec2(100)), name + "OnOff");
    return button;
  };
  Button& sound = addSwitch("Sound", "ui/sound", -140);
  Button& music = addSwitch("Music", "ui/music", 140);
  // The crosses are passed in the order sound, music; swapping them would compile and cross out
  // the wrong switch.
  auto& settings =
      popup.Self().Add<SoundSettings>(sound.Face().Require("SoundOnOff"), music.Face().Require("MusicOnOff"));
  sound.clicked.Connect(settings, &SoundSettings::SoundOnOff);
  music.clicked.Connect(settings, &SoundSettings::MusicOnOff);
  return popup;
}

} // namespace zestova::sidegame
