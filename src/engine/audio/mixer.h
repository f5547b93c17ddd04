#pragma once

#include "engine/audio/speaker.h"
#include "engine/core/string_map.h"

#include <array>
#include <optional>

namespace zestova {

class Faults;

/// Keeps track of what is sounding, in the same way with or without a speaker. Owned by the run; the game plays
/// through an AudioSource.
class Mixer {
public:
  struct Voice {
    std::uint64_t id = 0;
    std::string clip;
    bool loop = false;
    bool paused = false;
    float volume = 1;
    float secondsLeft = 0;
  };

  Mixer(Speaker* speaker, Faults& faults) : speaker_(speaker), faults_(faults) {}
  ~Mixer();

  /// The voice's id, or 0 when the clip is missing (a fault) or every channel is busy.
  std::uint64_t Play(const std::string& clip, bool loop, float volume);
  void Stop(std::uint64_t voice);
  void SetVolume(std::uint64_t voice, float volume);
  void SetPaused(std::uint64_t voice, bool paused);
  bool IsPlaying(std::uint64_t voice) const { return ChannelOf(voice).has_value(); }
  /// Scales every sound; the pause sets it to 0.
  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }
  /// Holds every sound for as long as the application is away.
  void SetAway(bool away);
  std::vector<Voice> Sounding() const;

  void Step(float seconds);

private:
  std::optional<int> ChannelOf(std::uint64_t voice) const;
  float LengthOf(const std::string& clip);
  bool IsHeld(const Voice& voice) const { return voice.paused || away_; }
  void Apply(int channel);
  void Free(int channel);

  Speaker* speaker_;
  Faults& faults_;
  std::array<Voice, Speaker::kChannels> channels_;
  StringMap<float> lengths_;
  std::uint64_t played_ = 0;
  float masterVolume_ = 1;
  bool away_ = false;
};

} // namespace zestova
