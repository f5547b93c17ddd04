/*
 * Shows the saved ladder level on the panel whenever it is enabled, and starts the side game at
 * that level.
 */
#include "sidegame/entry/mini_game_level_selection.h"

#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/ladder.h"

#include <algorithm>

namespace zestova::sidegame {

void MiniGameLevelSelection::OnEnabled() {
  const int level = std::max(LadderLevel(Prefs()), 1);
  parts_.progressBar->SetFill(float(level - 1) / kLadderLevels);
  parts_.levelText->Set(level);

  const Object& bar = parts_.progressBar->Self();
  // Mark n is child n - 1; a level past the last mark uses the last one.
  const Object& mark = bar.Child(std::min(level, bar.ChildCount()) - 1);
  parts_.pointer->SetGlobalPosition({mark.GlobalPosition().x, parts_.pointer->GlobalPosition().y});

  if (level >= kLadderLevels) return;
  // Whole division finds the stretch: with 5 levels between checkpoints, 7 would give index 1. The
  // return above keeps the top level out.
  Image& checkpoint = *parts_.checkpoints[level / kLevelsBetweenCheckpoints];
  checkpoint.SetSprite(CheckPointSprite);
  checkpoint.Self().scale = Vec2(1.8f);
}

void MiniGameLevelSelection::PlayMiniGame() {
  const int level = LadderLevel(Prefs());
  Globals(Game()).SelectLadderLevel(level);
  LogError("Level to Play is {}", level);
  OpenThroughLoading(Game(), kSideGameLoaderScreen);
}

} // namespace zestova::sidegame
