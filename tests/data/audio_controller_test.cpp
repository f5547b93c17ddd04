/*
 * Drives music and sound effects through a running game and reads the mixer's list of sounding
 * voices to see what came of it. A voice's id tells a tune that goes on from one started anew.
 */
#include "data/audio/audio_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/journey.h"

namespace zestova {
namespace {

using Audio = Journey;

TEST_F(Audio, MusicGoesOnAcrossScreensUntilAnotherTuneIsAskedFor) {
  Prefs().SetInt("MusicLevel", 20);
  OpenEmptyScreen();
  PlayMusic(Game(), Sound::MainMenu);
  const Mixer::Voice first = Game().Mixer().Sounding().at(0);

  OpenEmptyScreen();
  Instance<AudioController>()->SetBgMusicLevel(80);
  PlayMusic(Game(), Sound::MainMenu);
  EXPECT_EQ(Game().Mixer().Sounding().at(0).id, first.id);
  // The level went from 20 to 80, so the same voice must be four times as loud.
  EXPECT_FLOAT_EQ(Game().Mixer().Sounding().at(0).volume, first.volume * 4);

  PlayMusic(Game(), Sound::Res1);
  ASSERT_EQ(Game().Mixer().Sounding().size(), 1u);
  EXPECT_NE(Game().Mixer().Sounding()[0].clip, first.clip);
}

TEST_F(Audio, AnObjectPlaysOneEffectAtATimeAndALoopUntilItIsStopped) {
  OpenEmptyScreen();
  Object& pan = Game().World().AddChild("Pan");
  StopSfx(pan);
  PlaySfx(pan, Sound::ButtonClick);
  PlaySfx(pan, Sound::CookingFryer);
  PlaySfx(pan, Sound::fHello1); // Not in the effects catalogue.
  EXPECT_EQ(Game().Mixer().Sounding().size(), 1u);

  // Twenty seconds on, the looping fryer must still sound. This test sets no effects level, and
  // the voice plays at half its catalogue volume.
  Wait(20);
  const float entryVolume = SoundsData::Load("SfxSounds").Find(Sound::CookingFryer)->voulme;
  EXPECT_FLOAT_EQ(Game().Mixer().Sounding().at(0).volume, entryVolume / 2);
  StopSfx(pan);
  EXPECT_TRUE(Game().Mixer().Sounding().empty());
}

} // namespace
} // namespace zestova
