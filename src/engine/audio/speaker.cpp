#include "engine/audio/speaker.h"

#include "engine/audio/alsa_hush.h"
#include "engine/core/files.h"
#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "engine/core/string_map.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <utility>

namespace zestova {

namespace {

#define ZESTOVA_MIX(name) decltype(&::Mix_##name) name = library.Find<decltype(::Mix_##name)>("Mix_" #name)

/// SDL_mixer brings a library for every kind of sound file and synthesiser, which take long to load. It is opened with
/// the device, for the first sound, so that the game's first frame waits for neither.
struct MixLibrary {
  LateLibrary library{"libSDL2_mixer-2.0.so.0"};
  ZESTOVA_MIX(OpenAudioDevice);
  ZESTOVA_MIX(QuerySpec);
  ZESTOVA_MIX(AllocateChannels);
  ZESTOVA_MIX(CloseAudio);
  ZESTOVA_MIX(Quit);
  ZESTOVA_MIX(LoadMUS);
  ZESTOVA_MIX(FreeMusic);
  ZESTOVA_MIX(PlayMusic);
  ZESTOVA_MIX(VolumeMusic);
  ZESTOVA_MIX(PauseMusic);
  ZESTOVA_MIX(ResumeMusic);
  ZESTOVA_MIX(LoadWAV);
  ZESTOVA_MIX(FreeChunk);
  ZESTOVA_MIX(PlayChannel);
  ZESTOVA_MIX(Volume);
  ZESTOVA_MIX(Pause);
  ZESTOVA_MIX(Resume);
  ZESTOVA_MIX(HaltChannel);
};

#undef ZESTOVA_MIX

const MixLibrary& Mix() {
  static const MixLibrary mix;
  return mix;
}

struct Release {
  void operator()(Mix_Chunk* chunk) const { Mix().FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix().FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, Release>;

std::string FileOf(const std::string& clip) {
  return AssetFolder() / "sounds" / (clip + ".ogg");
}

/// Logs why not when the device cannot be opened.
bool OpenDevice() {
  const MixLibrary& mix = Mix();
  if (!mix.library.IsWhole()) {
    Log("Playing silently: {}", mix.library.Error());
    return false;
  }
  HushAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // No change of rate is allowed: resampled music loses a little time at every loop.
    if (mix.OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) {
      mix.AllocateChannels(Speaker::kChannels);
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log("Playing silently: {}", SDL_GetError());
  return false;
}

void CloseDevice() {
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

/// Opens the device when it is first asked to play, and stays silent when it cannot.
class DeviceSpeaker final : public Speaker {
public:
  ~DeviceSpeaker() override {
    if (!isOpen_) return;
    music_.reset();
    chunks_.clear();
    CloseDevice();
  }

  void Play(int channel, const std::string& clip, bool loop, float volume) override {
    if (!std::exchange(hasTried_, true)) isOpen_ = OpenDevice();
    if (!isOpen_) return;
    Stop(channel);
    if (clip.starts_with("music/")) {
      music_.reset(Mix().LoadMUS(FileOf(clip).c_str()));
      musicChannel_ = channel;
      SetVolume(channel, volume);
      Mix().PlayMusic(music_.get(), loop ? -1 : 0);
      return;
    }
    Chunk& chunk = chunks_[clip];
    if (!chunk) chunk.reset(Mix().LoadWAV(FileOf(clip).c_str()));
    SetVolume(channel, volume);
    Mix().PlayChannel(channel, chunk.get(), loop ? -1 : 0);
  }

  void SetVolume(int channel, float volume) override {
    if (!isOpen_) return;
    const int level = int(std::ceil(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
    channel == musicChannel_ ? Mix().VolumeMusic(level) : Mix().Volume(channel, level);
  }

  void SetPaused(int channel, bool paused) override {
    if (!isOpen_) return;
    if (channel == musicChannel_) return paused ? Mix().PauseMusic() : Mix().ResumeMusic();
    paused ? Mix().Pause(channel) : Mix().Resume(channel);
  }

  void Stop(int channel) override {
    if (!isOpen_) return;
    Mix().HaltChannel(channel);
    if (channel != musicChannel_) return;
    music_.reset();
    musicChannel_ = -1;
  }

private:
  bool hasTried_ = false, isOpen_ = false;
  StringMap<Chunk> chunks_;
  std::unique_ptr<Mix_Music, Release> music_;
  int musicChannel_ = -1;
};

} // namespace

std::unique_ptr<Speaker> OpenSpeaker() {
  return std::make_unique<DeviceSpeaker>();
}

std::vector<std::int16_t> DecodeClip(const std::string& clip) {
  // Clips are converted to the device's format, so one must be open.
  const bool wasOpen = Mix().library.IsWhole() && Mix().QuerySpec(nullptr, nullptr, nullptr) != 0;
  if (!wasOpen && !OpenDevice()) return {};
  std::vector<std::int16_t> samples;
  if (const Chunk chunk(Mix().LoadWAV(FileOf(clip).c_str())); chunk) {
    const auto* first = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    samples.assign(first, first + chunk->alen / 2);
  }
  if (!wasOpen) CloseDevice();
  return samples;
}

} // namespace zestova
