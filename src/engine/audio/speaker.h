#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zestova {

/// The sound device. Clips are named by their path below sounds/, such as "effects/click".
/// Those under "music/" are streamed, one at a time.
class Speaker {
public:
  static constexpr int kChannels = 48;

  virtual ~Speaker() = default;
  virtual void Play(int channel, const std::string& clip, bool loop, float volume) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual void SetPaused(int channel, bool paused) = 0;
  virtual void Stop(int channel) = 0;
};

/// Opens the device when it is first asked to play, so that the game starts without waiting for it, and is silent
/// when the machine has none.
std::unique_ptr<Speaker> OpenSpeaker();

/// A clip as an open speaker would play it: stereo samples at 44.1 kHz. Empty when it cannot be read.
std::vector<std::int16_t> DecodeClip(const std::string& clip);

} // namespace zestova
