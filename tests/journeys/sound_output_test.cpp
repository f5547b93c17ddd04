/*
 * Runs a level with SDL's disk driver as the sound device and measures the samples that arrive in
 * its file. Play has to come first in a test: it builds the game, sets both volume levels and
 * steps a bistro level until it is noisy. The game moves only when Wait steps it, while the
 * speaker goes on writing by itself, so Listen can hold the game still and wait for the file to
 * grow. Places in the sound are byte offsets into that file.
 */
#include "app/game.h"
#include "data/audio/audio_controller.h"
#include "data/campaign/prepare_level.h"
#include "data/restaurants.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "drive/driver.h"
#include "engine/audio/mixer.h"
#include "engine/audio/speaker.h"
#include "engine/core/files.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"
#include "engine/scene/run.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "support/process.h"
#include "support/scripted_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace zestova {
namespace {

// 44,100 frames a second, each of two channels with two bytes a sample, make 176,400 bytes.
constexpr std::size_t kBytesASecond = std::size_t{44100} * 2 * 2;
/// What was mixed before a change and may still be on its way to the file.
constexpr std::size_t kBytesInFlight = std::size_t{4} * 4096;

struct Loudness {
  int peak = 0;
  double decibels = 0;
};

/// Plays a level of the bistro through the real mixer, whose output goes to a file.
class SoundOutput : public testing::Test {
protected:
  void SetUp() override {
    // SDL reads these variables when the device is opened, so they have to be set before
    // OpenSpeaker.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    // Milliseconds for each buffer of 23.
    setenv("SDL_DISKAUDIODELAY", "6", 1);
    speaker_ = OpenSpeaker();
    ASSERT_TRUE(speaker_);
  }

  void TearDown() override {
    for (const char* variable : {"SDL_AUDIODRIVER", "SDL_DISKAUDIOFILE", "SDL_DISKAUDIODELAY"}) unsetenv(variable);
    // TearDown also runs when SetUp has failed, and then there is no game to ask.
    if (!game_) return;
    EXPECT_EQ(game_->CurrentRun().faults.List(), std::vector<std::string>());
  }

  /// Until two customers sit and four pans sizzle.
  void Play(int musicLevel, int soundLevel) {
    namespace keys = SharedPreferences;
    const auto services = [this](zestova::Run& run, Platform& platform) {
      InstallScriptedServices(run, platform, script_);
    };
    game_.emplace(GameSetup{{.dataFolder = folder_ / "save"}, 1, services}, clock_, speaker_.get());
    zestova::Run& run = game_->CurrentRun();
    run.Prefs().SetInt(keys::MusicLevel, musicLevel);
    run.Prefs().SetInt(keys::SoundLevel, soundLevel);
    for (const keys::Name key : keys::mainIngredientsMaxCounts[kGourmetBistro]) run.Prefs().SetInt(key, 3);
    run.Prefs().SetFlag(keys::DirectedGamePlay, true);
    run.Prefs().SetFlag(Key(keys::isResTutorialCompleted, kGourmetBistro), true);
    script_.adsLoad = false;
    game_->Open(kBootScreen);
    // The level is prepared before its screen opens and after the preferences above are set.
    ASSERT_TRUE(SelectAndPrepareLevel(run, kGourmetBistro, 21));
    game_->Open(resSceneNames[kGourmetBistro]);

    Wait(12);
    for (const char* source : {"Source3", "Source3", "Source4", "Source4"}) Tap(source);
    Wait(1);
    // Voices are listed even when their volume is 0. This keeps the silent test from passing
    // merely because nothing was playing.
    ASSERT_GE(std::ranges::count_if(run.Mixer().Sounding(),
                                    [](auto& voice) { return voice.clip.starts_with("effects/cooking"); }),
              4);
    ASSERT_GE(CustomersInPlay(run).size(), 2);
  }

  void Wait(float seconds) {
    // Steps whole frames of a sixtieth of a second and drops the remainder: 0.2 seconds are 12
    // frames.
    for (int frame = 0; frame < int(seconds * 60); ++frame) game_->CurrentRun().Step(1.f / 60);
  }

  void Tap(std::string_view name) {
    zestova::Run& run = game_->CurrentRun();
    const Object* target = run.FindNamed(name);
    ASSERT_TRUE(target) << name;
    const Vec2 pixel = run.View().ToWindow(Space::Canvas)(target->CanvasPosition());
    // The press and the release are queued apart with frames between them, so that the game sees
    // the button held down and then let go.
    run.Input().QueuePress(pixel);
    Wait(0.05f);
    run.Input().QueueRelease(pixel);
    Wait(0.2f);
  }

  void TwoCustomersSpeak() {
    const auto customers = CustomersInPlay(game_->CurrentRun());
    PlayCustomerSound(*customers.at(0), Sound::fThisisDelicious);
    PlayCustomerSound(*customers.at(1), Sound::mComeon);
  }

  /// The game is stepped far faster than it sounds, which piles up effects that a player hears one after another.
  void LetEffectsRingOut() { Listen(Now(), 2); }

  // Rounded down to a whole frame of 4 bytes, so that a read never starts in the middle of a
  // sample: 4099 gives 4096.
  std::size_t Now() const { return std::filesystem::file_size(file_) / 4 * 4; }

  /// The game stands still meanwhile, and its sounds go on.
  Loudness Listen(std::size_t from, double seconds) {
    // A start that lies ahead of the file is waited for. One that lies behind takes in everything
    // since then as well: from 0, half a second means all the sound so far and 88,200 bytes more.
    const std::size_t to = std::max(from, Now()) + std::size_t(seconds * kBytesASecond);
    EXPECT_TRUE(Eventually([&] { return Now() >= to; }));
    const std::string bytes = ReadFile(file_).value().substr(from, to - from);
    const std::span samples(reinterpret_cast<const std::int16_t*>(bytes.data()), bytes.size() / 2);
    Loudness loudness;
    double energy = 0;
    // Widened to int, so that the lowest sample, -32768, has an absolute value that fits.
    for (const int sample : samples) {
      loudness.peak = std::max(loudness.peak, std::abs(sample));
      energy += std::pow(sample / 32768., 2);
    }
    // Samples at half of full scale throughout have a mean square of 0.25, which is about -6
    // decibels. Complete silence gives minus infinity, so the silent tests look at the peak.
    loudness.decibels = 10 * std::log10(energy / double(samples.size()));
    return loudness;
  }

private:
  // Members are destroyed from the last to the first. The game must go before the clock and the
  // speaker that it was given, and the folder last, once the speaker no longer writes into it.
  TempFolder folder_;
  std::filesystem::path file_ = folder_ / "output.raw";
  PlatformScript script_;
  VirtualClock clock_{kDriverDate};
  std::unique_ptr<Speaker> speaker_;
  std::optional<Game> game_;
};

TEST_F(SoundOutput, HoldsTheMusicAlone) {
  // A failed assertion inside Play only returns from Play; without this macro the test would go on
  // to measure a level that is not ready.
  ASSERT_NO_FATAL_FAILURE(Play(100, 0));
  EXPECT_GT(Listen(Now(), 1).decibels, -40);
}

TEST_F(SoundOutput, HoldsTheEffectsAlone) {
  ASSERT_NO_FATAL_FAILURE(Play(0, 100));
  EXPECT_GT(Listen(Now(), 1).decibels, -40);
}

TEST_F(SoundOutput, DoesNotClipInABusyKitchenAndFallsSilentInThePause) {
  ASSERT_NO_FATAL_FAILURE(Play(100, 100));
  LetEffectsRingOut();
  // Marked before the customers speak, so that the beginning of their voices is measured too.
  const std::size_t start = Now();
  TwoCustomersSpeak();
  const Loudness busy = Listen(start, 1.5);
  EXPECT_GT(busy.decibels, -30);
  EXPECT_LT(busy.peak, 32767);

  Tap("PauseBtn");
  // Skips the 16,384 bytes that may have been mixed before the pause, which would still hold
  // sound.
  EXPECT_EQ(Listen(Now() + kBytesInFlight, 0.5).peak, 0);
}

TEST_F(SoundOutput, IsSilentThroughoutWithBothSlidersAtZero) {
  ASSERT_NO_FATAL_FAILURE(Play(0, 0));
  TwoCustomersSpeak();
  // Long enough for the pans to burn and customers to lose their patience.
  Wait(40);
  EXPECT_EQ(Listen(0, 0.5).peak, 0);
}

} // namespace
} // namespace zestova
