/*
 * Plays music through one source and effects through a source on the object that asks. The free
 * functions find the controller in the run and pass the request on; it looks the sound up in a
 * catalogue and sets clip, loop and volume before playing. A sound that the catalogue lacks is
 * ignored. A new music level is heard at once, whereas an effect keeps the level it started with.
 */
#include "data/audio/audio_controller.h"

#include "data/shared_preferences.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"

namespace zestova {
namespace {

float VolumeOf(const SoundsInfo& entry, int level) {
  // An entry of 0.8 at level 50 gives 0.8 * 50 / 100 = 0.4.
  return entry.voulme * float(level) / 100;
}

AudioController& Audio(Run& run) {
  return *run.Instance<AudioController>();
}

} // namespace

void AudioController::OnCreated() {
  bG_ = SoundsData::Load("BgSounds");
  sFX_ = SoundsData::Load("SfxSounds");
  customer_ = SoundsData::Load("CustomerSounds");
  // The field's own value is the fallback, so a save without the key keeps 50.
  soundLevel = Prefs().GetInt(SharedPreferences::SoundLevel, soundLevel);
  musicLevel = Prefs().GetInt(SharedPreferences::MusicLevel, musicLevel);
  bgSource = Self().Add<AudioSource>();
}

void AudioController::PlayBgMusic(Sound name) {
  const SoundsInfo* entry = bG_.Find(name);
  if (!entry) return;
  if (bgSource->clip != entry->clip) {
    bgSource->StopSound();
    // Points into bG_, which is filled once in OnCreated. Changing that list later would leave the
    // pointer dangling.
    currentBgClip_ = entry;
    bgSource->clip = entry->clip;
    bgSource->loop = entry->loop;
  }
  SetBgMusicLevel(musicLevel);
  // Also starts music again that StopMusic had halted, even when the clip is the same.
  if (!bgSource->IsPlaying()) bgSource->Play();
}

void AudioController::SetBgMusicLevel(int level) {
  musicLevel = level;
  // Before any music has been chosen only the level is kept, and PlayBgMusic applies it.
  if (currentBgClip_) bgSource->SetVolume(VolumeOf(*currentBgClip_, level));
}

void AudioController::PlaySfxSound(Sound name, Object& btnObj, bool isCustomerSound) {
  AudioSource& source = AudioSourceOf(btnObj);
  const SoundsInfo* entry = (isCustomerSound ? customer_ : sFX_).Find(name);
  if (!entry) return;
  source.clip = entry->clip;
  source.loop = entry->loop;
  source.SetVolume(VolumeOf(*entry, soundLevel));
  source.Play();
}

void AudioController::StopPlaySfx(Object& stopingObj) {
  AudioSource* source = stopingObj.Get<AudioSource>();
  // An idle source keeps its settings. One that is stopped below is emptied, and PlaySfxSound sets
  // everything afresh.
  if (!source || !source->IsPlaying()) return;
  source->StopSound();
  source->clip.clear();
  source->loop = false;
  source->SetVolume(0);
}

AudioSource& AudioSourceOf(Object& object) {
  AudioSource* source = object.Get<AudioSource>();
  return source ? *source : object.Add<AudioSource>();
}

void PlaySfx(Object& on, Sound name) {
  Audio(on.Game()).PlaySfxSound(name, on);
}

void PlaySfx(const Component& on, Sound name) {
  PlaySfx(on.Self(), name);
}

void PlayClick(const Component& on) {
  PlaySfx(on, Sound::ButtonClick);
}

void PlayCustomerSound(const Component& on, Sound name) {
  Audio(on.Game()).PlaySfxSound(name, on.Self(), true);
}

void StopSfx(Object& on) {
  Audio(on.Game()).StopPlaySfx(on);
}

void StopSfx(const Component& on) {
  StopSfx(on.Self());
}

void PlayMusic(Run& run, Sound name) {
  Audio(run).PlayBgMusic(name);
}

void StopMusic(Run& run) {
  Audio(run).bgSource->StopSound();
}

} // namespace zestova
