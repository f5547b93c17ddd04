/*
 * Waits a second on the curtain picture, then loads the screen that matches SceneToLoad.
 */
#include "sidegame/entry/loading_scripts.h"

#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/scene/screens.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {

void LoadingScripts::OnCreated() {
  After(1, [this] {
    // Read after the wait, not when the loader opens. A number outside both tests loads nothing
    // and leaves the loader up.
    const int scene = Globals(Game()).SceneToLoad;
    if (scene == kMenuScene) Game().Screens().Load(kMenuScreen);
    if (scene >= kGameScene && scene <= kLastGameScene) Game().Screens().Load(kSideGameScreen);
  });
}

void BuildLoaderScreen(Run& run) {
  Globals(run);
  AddCurtainPicture(run.Canvas());
  run.Canvas().Add<LoadingScripts>();
}

} // namespace zestova::sidegame
