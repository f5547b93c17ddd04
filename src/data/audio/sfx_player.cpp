/*
 * Starts clips directly on an object's source, leaving its loop and volume as they are.
 */
#include "data/audio/sfx_player.h"

#include "data/audio/audio_controller.h"
#include "engine/audio/audio_source.h"

namespace zestova {

void PlayUnlessBusy(Object& on, std::string_view clip) {
  AudioSource& source = AudioSourceOf(on);
  source.clip = clip;
  if (!source.IsPlaying()) source.Play();
}

void SfxPlayer::playSfx(int index) {
  // An index outside the list throws.
  PlayUnlessBusy(Self(), sfx_.at(index));
}

} // namespace zestova
