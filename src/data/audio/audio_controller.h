#pragma once

#include "data/audio/sounds_data.h"
#include "engine/scene/component.h"

namespace zestova {

class AudioSource;

/// The run-long service that plays all music and effects. Music has its own source and carries on across screens.
/// An effect plays on the object that asks for it, replacing what that object was playing.
class AudioController : public Component {
public:
  /// 0 to 100. Whoever changes a level for good also stores it.
  int soundLevel = 50;
  int musicLevel = 50;
  Handle<AudioSource> bgSource;

  /// Music that is playing already goes on without a restart.
  void PlayBgMusic(Sound name);
  void SetBgMusicLevel(int level);
  void PlaySfxSound(Sound name, Object& btnObj, bool isCustomerSound = false);
  void StopPlaySfx(Object& stopingObj);

  void OnCreated() override;

private:
  SoundsData bG_, sFX_, customer_;
  const SoundsInfo* currentBgClip_ = nullptr;
};

/// Adds one to an object that has none.
AudioSource& AudioSourceOf(Object& object);

// Short ways to the service. Given a component, they use its object.

void PlaySfx(Object& on, Sound name);
void PlaySfx(const Component& on, Sound name);
void PlayClick(const Component& on);
/// Arrival, order received and the voice lines.
void PlayCustomerSound(const Component& on, Sound name);
void StopSfx(Object& on);
void StopSfx(const Component& on);
void PlayMusic(Run& run, Sound name);
void StopMusic(Run& run);

} // namespace zestova
