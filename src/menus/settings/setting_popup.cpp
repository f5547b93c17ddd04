/*
 * Keeps the music and sound sliders, their percent texts, the saved levels and the audio
 * controller in step. Each change goes through Store, which saves a whole percent and hands it on
 * to the audio. The popup also restores purchases and runs its own closing sequence.
 */
#include "menus/settings/setting_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/widgets/slider.h"
#include "platform/platform.h"
#include "services/ads/ads_handler.h"
#include "services/purchases/iap_handler.h"

#include <cmath>

namespace zestova {
namespace {

constexpr int kDefaultLevel = 50;

} // namespace

int LevelOfSlider(float value) {
  // Rounds instead of cutting off: 0.29f times 100 is slightly below 29 and would otherwise become
  // 28.
  return int(std::lrint(double(value) * 100));
}

SettingPopup::SettingPopup(Popup& popup, Level music, Level sound, Text& restoreNote)
    : popup_(popup), music_(std::move(music)), sound_(std::move(sound)), restoreNote_(restoreNote) {}

void SettingPopup::OnCreated() {
  music_.slider->SetValue(float(Prefs().GetInt(SharedPreferences::MusicLevel, kDefaultLevel)) / 100);
  sound_.slider->SetValue(float(Prefs().GetInt(SharedPreferences::SoundLevel, kDefaultLevel)) / 100);
  // Called directly so that the texts and the audio take on the loaded levels at once. A first run
  // also saves the default of 50 this way.
  ChangeMusicLevel();
  ChangeSoundLevel();
}

int SettingPopup::Store(const Level& level, std::string_view key) {
  const int percent = LevelOfSlider(level.slider->Value());
  level.amount->Set(percent);
  Prefs().SetInt(key, percent);
  return percent;
}

void SettingPopup::ChangeMusicLevel() {
  Instance<AudioController>()->SetBgMusicLevel(Store(music_, SharedPreferences::MusicLevel));
}

void SettingPopup::ChangeSoundLevel() {
  Instance<AudioController>()->soundLevel = Store(sound_, SharedPreferences::SoundLevel);
}

void SettingPopup::RestorePurchaser() {
  PlayClick(*this);
  Log("Add Inapp Setting HEre");
  Instance<IapHandler>()->RestorePurchases();
  restoreNote_->Set(Shared<Platform>().purchases->CanRestore() ? "Asking the store for your purchases."
                                                               : "Your purchases are already in your save.");
}

void SettingPopup::CloseSettingsPopup() {
  PlayClick(*this);
  Start(Close());
}

Routine SettingPopup::Close() {
  // The rest waits for the closing motion; the note is then cleared so that the next opening
  // starts without it.
  co_await popup_->Close();
  Instance<AdsHandler>()->ShowPopupsAds();
  restoreNote_->Set("");
  Self().Hide();
}

} // namespace zestova
