/*
 * Brings the curtain down, with the destination already in the shared globals for the end of the
 * drop to read.
 */
#include "sidegame/entry/curtain.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {

Curtain::Curtain(Animator& animator) : animator_(animator) {}

void Curtain::Drop() {
  // Showing sets off the lift, so the drop is asked for afterwards.
  Self().Show();
  animator_->Keep(kDrop);
}

void Curtain::LoadLevel(int level) {
  Globals(Game()).SceneToLoad = kGameScene;
  Globals(Game()).currentLevel = level;
  Globals(Game()).ladderPlay = false;
  Drop();
}

void Curtain::LoadNextLevel() {
  LoadLevel(Globals(Game()).currentLevel + 1);
}

} // namespace zestova::sidegame
