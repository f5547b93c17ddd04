#pragma once

#include "sidegame/clocks/level_timer.h"

namespace zestova::sidegame {

/// The two rows along the top of the game screen.
struct Header {
  Handle<Text> CoinsText, MainGoalText;
  Handle<Animator> GoalHolder;
  Handle<Button> ButtonPause, purse;
  Handle<LevelTimer> timer;
};

/// The championship's header shows only the pause button.
Header AddHeader(Object& parent);

} // namespace zestova::sidegame
