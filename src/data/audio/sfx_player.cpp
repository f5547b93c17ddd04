#include "data/audio/sfx_player.h"

#include "data/audio/audio_controller.h"
#include "engine/audio/audio_source.h"

namespace zestova {

void SfxPlayer::playSfx(int index) {
  AudioSource& source = AudioSourceOf(Self());
  source.clip = sfx_.at(index);
  if (!source.IsPlaying()) source.Play();
}

} // namespace zestova
