/*
 * Builds the settings popup as a template: a framed panel with one row for music, one for sound, a
 * restore button and an empty note under it. The builder creates the widgets first, hands their
 * handles to a SettingPopup on the root, then connects the controls to it. From there the
 * component does the work, and this code keeps no state.
 */
#include "menus/settings/setting_popup.h"

#include "engine/behaviour.h"
#include "engine/kit/controls.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"
#include "engine/widgets/slider.h"

namespace zestova {
namespace {

constexpr Vec2 kPanelSize{760, 520}, kWellSize{650, 124};
// The two wells are 134 apart and 124 high, which leaves a gap of 10 between them.
constexpr float kMusicY = 118, kSoundY = -16, kRestoreY = -134, kNoteY = -192;

SettingPopup::Level AddLevel(Object& body, std::string name, std::string_view icon, float y) {
  Object& well = body.AddChild(name, {0, y}, kWellSize);
  well.Add<Image>("ui/well");
  AddImage(well, "ui/card-gold", {-258, -1}, Vec2(108));
  AddImage(well, icon, {-258, 1}, Vec2(68));
  AddNote(well, name, {-100, 32}, 28, {160, 0}).style.align = Align::Left;
  Slider& slider = AddSlider(well, name + "Slider", {-4, -18}, 350);
  Object& pill = AddImage(well, "ui/pill", {258, -2}, {104, 58}).Self();
  return {slider, AddLabel(pill, "", {0, 2}, 30, {76, 0})};
}

void BuildSettings(Object& root) {
  Popup& popup =
      AddPopupFrame(root, {.title = "Settings", .size = kPanelSize, .closeState = "PopUpClose", .closeSeconds = 0.8f});
  const SettingPopup::Level music = AddLevel(popup.Body(), "Music", "ui/music", kMusicY);
  const SettingPopup::Level sound = AddLevel(popup.Body(), "Sound", "ui/sound", kSoundY);
  Button& restore =
      AddButton(popup.Body(), "Restore", "Restore Purchases", {0, kRestoreY}, Hue::Blue, {460, 80}, "ui/shop");

  auto& settings =
      root.Add<SettingPopup>(popup, music, sound, AddNote(popup.Body(), "", {0, kNoteY}, 23, {kWellSize.x, 0}));
  // The handlers drop the value the slider sends, since SettingPopup holds the slider's handle and
  // its methods take no argument.
  music.slider->changed.Connect(settings, [&settings](float) { settings.ChangeMusicLevel(); });
  sound.slider->changed.Connect(settings, [&settings](float) { settings.ChangeSoundLevel(); });
  restore.clicked.Connect(settings, &SettingPopup::RestorePurchaser);
  popup.closeButton->clicked.Connect(settings, &SettingPopup::CloseSettingsPopup);
}

} // namespace

void RegisterSettings(Run& run) {
  run.Templates().Register("SettingPopup", BuildSettings);
}

} // namespace zestova
