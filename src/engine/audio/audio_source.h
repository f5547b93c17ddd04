#pragma once

#include "engine/scene/component.h"

#include <string>

namespace zestova {

/// An object's one voice: a new sound replaces the one that is playing. When the object is hidden or destroyed
/// a loop stops, and a short sound rings out.
class AudioSource : public Component {
public:
  /// A path below sounds/, such as "effects/click".
  std::string clip;
  bool loop = false;

  /// From the start of `clip`.
  void Play();
  void StopSound();
  void SetPaused(bool paused);
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  bool IsPlaying() const;

  void OnDisabled() override;

private:
  std::uint64_t voice_ = 0;
  float volume_ = 1;
};

} // namespace zestova
