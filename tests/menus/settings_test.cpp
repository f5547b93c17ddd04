/*
 * These tests check how a slider position becomes a whole level from 0 to 100, and that levels set
 * in the settings popup reach the AudioController and survive a restart.
 */
#include "data/audio/audio_controller.h"
#include "menus/settings/setting_popup.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct Settings : Journey {};

TEST(SliderLevel, RoundsAndNeverDriftsFromAStoredLevel) {
  EXPECT_EQ(LevelOfSlider(0.756f), 76);
  EXPECT_EQ(LevelOfSlider(0.999f), 100);
  // Dividing by 100 is not exact in floating point, so cutting off instead of rounding could lower
  // a stored level by one whenever the popup opens.
  for (int level = 0; level <= 100; ++level) EXPECT_EQ(LevelOfSlider(float(level) / 100), level);
}

TEST_F(Settings, SlidersReachTheAudioAndOutliveARestart) {
  OpenEmptyScreen();
  Game().Spawn("SettingPopup");
  Wait(0.5);
  EXPECT_EQ(TextOf("Music/pill"), "50");
  // The drags are longer than needed to reach the ends, so the levels must stop at 0 and 100.
  Drag(CentreOf("MusicSlider"), CentreOf("MusicSlider") - Vec2(300, 0));
  Drag(CentreOf("SoundSlider"), CentreOf("SoundSlider") + Vec2(300, 0));
  EXPECT_EQ(Instance<AudioController>()->musicLevel, 0);
  EXPECT_EQ(Instance<AudioController>()->soundLevel, 100);
  Tap("Close");
  WaitUntilGone("SettingPopup");

  Restart();
  OpenEmptyScreen();
  Game().Spawn("SettingPopup");
  EXPECT_EQ(TextOf("Music/pill"), "0");
  EXPECT_EQ(TextOf("Sound/pill"), "100");
}

} // namespace

} // namespace zestova
