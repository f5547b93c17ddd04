/*
 * Decodes the clips of three sound catalogues and checks that their loudness stays within agreed
 * bands. Each catalogue must also have an entry for every sound in its range of the enum. One
 * parameterised test does the work, and the list at the end supplies the ranges and bands.
 */
#include "data/audio/sounds_data.h"
#include "engine/audio/speaker.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace zestova {
namespace {

/// 50 ms of stereo samples.
constexpr std::size_t kShortWindow = 2 * 44100 / 20;
/// Encoding moves a level a little.
constexpr double kLeeway = 1;

/// The table of docs/sound.md, in dB.
struct Band {
  // All three are relative to full scale, so 0 is the loudest possible. The first two bound the
  // loudest RMS, the third only caps the highest single sample.
  double quietest, loudest, peak;
};
constexpr Band kMusic{-26, -22, -9}, kLoops{-40, -31, -20}, kEffects{-29, -13, -6}, kCustomers{-25, -16, -10};

// Half of full scale, 16384, gives about -6 dB. Zero gives minus infinity, so a silent clip fails
// the lower bound.
double Decibels(double amplitude) {
  return 20 * std::log10(amplitude / 32768);
}

// Slides a window over the samples, keeping the sum of squares of the last `window` of them. A
// clip shorter than the window is still divided by the full window, so it measures quieter.
double LoudestRms(const std::vector<std::int16_t>& samples, std::size_t window) {
  double sum = 0, loudest = 0;
  for (std::size_t at = 0; at < samples.size(); ++at) {
    sum += samples[at] * samples[at];
    if (at >= window) sum -= samples[at - window] * samples[at - window];
    loudest = std::max(loudest, sum);
  }
  return Decibels(std::sqrt(loudest / double(window)));
}

struct Catalogue {
  const char* name;
  Sound first, last;
  Band oneShots, loops;
};

class SoundCatalogue : public testing::TestWithParam<Catalogue> {};

TEST_P(SoundCatalogue, HoldsEverySoundWithinItsLoudnessBand) {
  // SDL reads this when audio is opened, so it has to be set before OpenSpeaker; no sound device
  // is needed then.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto speaker = OpenSpeaker();
  ASSERT_TRUE(speaker);

  const Catalogue& catalogue = GetParam();
  const SoundsData data = SoundsData::Load(catalogue.name);
  for (int sound = int(catalogue.first); sound <= int(catalogue.last); ++sound) {
    EXPECT_TRUE(data.Find(Sound(sound))) << "sound " << sound;
  }
  for (const SoundsInfo& entry : data.AllSounds) {
    SCOPED_TRACE(entry.clip);
    const std::vector<std::int16_t> samples = DecodeClip(entry.clip);
    ASSERT_FALSE(samples.empty());
    const Band& band = entry.loop ? catalogue.loops : catalogue.oneShots;
    // A loop is averaged over its whole length, a one-shot by its loudest 50 ms, so a long fading
    // tail does not lower its level.
    const double level = LoudestRms(samples, entry.loop ? samples.size() : kShortWindow);
    const auto [lowest, highest] = std::ranges::minmax(samples);
    EXPECT_GE(level, band.quietest - kLeeway);
    EXPECT_LE(level, band.loudest + kLeeway);
    // Both signs promote to int: -(-32768) becomes 32768 without overflow, and std::max gets two
    // arguments of one type.
    EXPECT_LE(Decibels(std::max(-lowest, +highest)), band.peak + kLeeway);
  }
}

INSTANTIATE_TEST_SUITE_P(
    , SoundCatalogue,
    testing::Values(Catalogue{"BgSounds", Sound::MainMenu, Sound::Res9, kMusic, kMusic},
                    Catalogue{"SfxSounds", Sound::ButtonClick, Sound::TimeEndBell, kEffects, kLoops},
                    Catalogue{"CustomerSounds", Sound::CustomerArive, Sound::mThatsIt, kCustomers, kCustomers}),
    [](const auto& test) { return test.param.name; });

} // namespace
} // namespace zestova
