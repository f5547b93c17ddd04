#include "engine/audio/speaker.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/string_map.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>

namespace zestova {

namespace {

struct Release {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Release>;

std::string FileOf(const std::string& clip) {
  return AssetFolder() / "sounds" / (clip + ".ogg");
}

class DeviceSpeaker final : public Speaker {
public:
  ~DeviceSpeaker() override {
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Play(int channel, const std::string& clip, bool loop, float volume) override {
    Stop(channel);
    if (clip.starts_with("music/")) {
      music_.reset(Mix_LoadMUS(FileOf(clip).c_str()));
      musicChannel_ = channel;
      SetVolume(channel, volume);
      Mix_PlayMusic(music_.get(), loop ? -1 : 0);
      return;
    }
    Chunk& chunk = chunks_[clip];
    if (!chunk) chunk.reset(Mix_LoadWAV(FileOf(clip).c_str()));
    SetVolume(channel, volume);
    Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
  }

  void SetVolume(int channel, float volume) override {
    const int level = int(std::ceil(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    channel == musicChannel_ ? Mix_VolumeMusic(level) : Mix_Volume(channel, level);
  }

  void SetPaused(int channel, bool paused) override {
    if (channel == musicChannel_) return paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    paused ? Mix_Pause(channel) : Mix_Resume(channel);
  }

  void Stop(int channel) override {
    Mix_HaltChannel(channel);
    if (channel != musicChannel_) return;
    music_.reset();
    musicChannel_ = -1;
  }

private:
  StringMap<Chunk> chunks_;
  std::unique_ptr<Mix_Music, Release> music_;
  int musicChannel_ = -1;
};

} // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No change of rate is allowed: resampled music loses a little time at every loop.
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
      Mix_AllocateChannels(Speaker::kChannels);
      return std::make_unique<DeviceSpeaker>();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log("Playing silently: {}", SDL_GetError());
  return nullptr;
}

std::vector<std::int16_t> DecodeClip(const std::string& clip) {
  const Chunk chunk(Mix_LoadWAV(FileOf(clip).c_str()));
  if (!chunk) return {};
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  return {samples, samples + chunk->alen / 2};
}

} // namespace zestova
