/*
 * Holds one voice of the mixer by its id; the mixer ignores an id of 0 or of a voice that has
 * ended.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/run.h"

namespace zestova {

void AudioSource::Play() {
  StopSound();
  // Nothing would ever stop a loop on a hidden object.
  if (!clip.empty() && (!loop || Self().IsShown())) voice_ = Game().Mixer().Play(clip, loop, volume_);
}

void AudioSource::StopSound() {
  Game().Mixer().Stop(std::exchange(voice_, 0));
}

void AudioSource::SetPaused(bool paused) {
  Game().Mixer().SetPaused(voice_, paused);
}

void AudioSource::SetVolume(float volume) {
  // Kept here too, so that the next Play starts at this volume.
  volume_ = volume;
  Game().Mixer().SetVolume(voice_, volume);
}

bool AudioSource::IsPlaying() const {
  return Game().Mixer().IsPlaying(voice_);
}

void AudioSource::OnDisabled() {
  if (loop) StopSound();
}

} // namespace zestova
