/*
 * Gives each sound a channel and counts down its remaining seconds itself, so a voice ends at the
 * same moment with or without a speaker. Play hands out an id, and later calls find the channel by
 * it. Changes of volume, pause or absence are stored here first, then passed on by Apply.
 */
#include "engine/audio/mixer.h"

#include "engine/core/faults.h"
#include "engine/core/files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <utility>

namespace zestova {

namespace {

constexpr float kSamplesASecond = 44100;

// The last page of an Ogg file holds the count of samples up to its end, so nothing needs decoding.
float ReadLength(const std::filesystem::path& file) {
  // An Ogg page is at most 65307 bytes, so a tail this long holds the last one whole.
  constexpr std::streamoff kLongestPage = 65536;
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return 0;
  std::string tail(std::min<std::streamoff>(in.tellg(), kLongestPage), '\0');
  in.seekg(-std::streamoff(tail.size()), std::ios::end).read(tail.data(), std::streamsize(tail.size()));
  const std::size_t page = tail.rfind("OggS");
  std::int64_t samples = 0;
  // The count takes 8 bytes from offset 6 of the page, hence the 14; 88200 samples give 2 seconds.
  if (page != tail.npos && page + 14 <= tail.size()) std::memcpy(&samples, &tail[page + 6], sizeof samples);
  return float(samples) / kSamplesASecond;
}

} // namespace

// Stops what still sounds, so the speaker has to outlive the mixer.
Mixer::~Mixer() {
  for (int channel = 0; channel < Speaker::kChannels; ++channel) Free(channel);
}

float Mixer::LengthOf(const std::string& clip) {
  const auto [entry, isNew] = lengths_.try_emplace(clip);
  // A missing file is remembered as 0 and not looked for again.
  if (isNew) entry->second = ReadLength(AssetFolder() / "sounds" / (clip + ".ogg"));
  return entry->second;
}

std::uint64_t Mixer::Play(const std::string& clip, bool loop, float volume) {
  const float length = LengthOf(clip);
  if (length <= 0) faults_.Report("missing sound \"" + clip + '"');
  const auto voice = std::ranges::find(channels_, 0u, &Voice::id);
  if (length <= 0 || voice == channels_.end()) return 0;

  // Ids start at 1 and are not reused, so an old id cannot reach a later sound on the same
  // channel.
  voice->id = ++played_;
  voice->clip = clip;
  voice->loop = loop;
  voice->paused = false;
  voice->volume = volume;
  voice->secondsLeft = length;
  const int channel = int(voice - channels_.begin());
  if (speaker_) speaker_->Play(channel, clip, loop, volume * masterVolume_);
  // Pauses at once a sound begun while the application is away.
  Apply(channel);
  return voice->id;
}

std::optional<int> Mixer::ChannelOf(std::uint64_t voice) const {
  // Free channels carry id 0, so a search for 0 would find one of them.
  if (voice == 0) return std::nullopt;
  const auto found = std::ranges::find(channels_, voice, &Voice::id);
  return found == channels_.end() ? std::nullopt : std::optional(int(found - channels_.begin()));
}

void Mixer::Stop(std::uint64_t voice) {
  if (const auto channel = ChannelOf(voice)) Free(*channel);
}

void Mixer::SetVolume(std::uint64_t voice, float volume) {
  if (const auto channel = ChannelOf(voice)) {
    channels_[*channel].volume = volume;
    Apply(*channel);
  }
}

void Mixer::SetPaused(std::uint64_t voice, bool paused) {
  if (const auto channel = ChannelOf(voice)) {
    channels_[*channel].paused = paused;
    Apply(*channel);
  }
}

void Mixer::SetMasterVolume(float volume) {
  masterVolume_ = volume;
  for (int channel = 0; channel < Speaker::kChannels; ++channel) Apply(channel);
}

void Mixer::SetAway(bool away) {
  away_ = away;
  for (int channel = 0; channel < Speaker::kChannels; ++channel) Apply(channel);
}

std::vector<Mixer::Voice> Mixer::Sounding() const {
  std::vector<Voice> sounding;
  for (const Voice& voice : channels_) {
    if (voice.id != 0 && !IsHeld(voice)) sounding.push_back(voice);
  }
  return sounding;
}

void Mixer::Step(float seconds) {
  for (Voice& voice : channels_) {
    // A held sound keeps its remaining time; one silenced by a master volume of 0 still runs down.
    if (voice.id == 0 || voice.loop || IsHeld(voice)) continue;
    // The speaker is left to play its last buffer out.
    if ((voice.secondsLeft -= seconds) <= 0) voice.id = 0;
  }
}

void Mixer::Apply(int channel) {
  const Voice& voice = channels_[channel];
  if (!speaker_ || voice.id == 0) return;
  speaker_->SetVolume(channel, voice.volume * masterVolume_);
  speaker_->SetPaused(channel, IsHeld(voice));
}

void Mixer::Free(int channel) {
  if (std::exchange(channels_[channel].id, 0) != 0 && speaker_) speaker_->Stop(channel);
}

} // namespace zestova
