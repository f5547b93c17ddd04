/*
 * Small steps for animations to set off: changing the screen, opening a panel, showing sparkles or
 * playing a sound. They keep no state and reach everything through the run or object passed in.
 */
#include "sidegame/popups/anim_events.h"

#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {

void AnimEvents::LoadGamePlayScene(Run& run) {
  run.Screens().Load(kSideGameLoaderScreen);
}

void AnimEvents::LoadMainScene(Run& run) {
  run.Screens().Load(kMenuScreen);
}

void AnimEvents::LoadAdequateScene(Run& run) {
  // Anything but the menu scene leads to the loader, and the choice isn't cleared afterwards.
  if (Globals(run).SceneToLoad == kMenuScene) return LoadMainScene(run);
  LoadGamePlayScene(run);
}

void AnimEvents::TurnOfLoading(Object& curtain) {
  curtain.Hide();
}

void AnimEvents::StartWorldChooser(Run& run) {
  run.Instance<MainScene>()->Open(kWorldChooser);
}

void AnimEvents::WinSparkles(Object& sparkles) {
  // In other modes the sparkles are left as they are, not hidden.
  if (Globals(sparkles.Game()).GameplayMode == Mode::Levels) sparkles.Show();
}

void AnimEvents::ChampionshipLeaderboard(Object& board) {
  // Set before the animation starts, so the back key has its new meaning while the ranking is
  // still arriving.
  board.Game().Instance<MenuManager>()->ChangePopUpType(back_key::kHome);
  board.Require<Animator>().Play("ChampionshipLeaderBoardArriving");
}

void AnimEvents::CustomerArrivalSound(Run& run) {
  run.Shared<SoundManager>().Play(DinerSound::CustomerArrival);
}

} // namespace zestova::sidegame
