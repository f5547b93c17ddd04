/*
 * Keeps the chosen world and mode in the shared globals and mirrors them on the cards and marks,
 * so the choice is still there when the chooser is enabled again. The Go button ends in
 * StartModeOrLevelSelector, which either refuses, opens the level list or drops the curtain on a
 * game scene.
 */
#include "sidegame/main_scene/choosers.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "services/clock/dates.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/state/chef_timer.h"

namespace zestova::sidegame {

void Choosers::OnEnabled() {
  SetArrivingStateOfWorldChooser();
}

void Choosers::SetArrivingStateOfWorldChooser() {
  SelectGameMode(Globals(Game()).GameplayMode);
  ShowWorld(Globals(Game()).SelectedWorldIndex());
}

void Choosers::OnFrame() {
  const auto wait = static_cast<long long>(Timer::SecondsLeft(Game()));
  parts_.championshipText->Set(wait > 0 ? HoursMinutesSeconds(wait) : "Chef Cup");
}

void Choosers::ShowWorld(int index) {
  // The stored number is one ahead of the index and wraps. With three worlds, going left from
  // index 0 passes 2, which stores 0 and shows the last card; going right from 2 passes 3, which
  // stores 1 and shows the first.
  Globals(Game()).numberOfWorldSelected = (index + 1) % kWorlds;
  for (int world = 0; world < kWorlds; ++world) parts_.worldCards[world]->Show(world == index % kWorlds);
  parts_.worldHolder->Play("LevelChooseArriving");
}

void Choosers::SelectGameMode(Mode mode) {
  Globals(Game()).GameplayMode = mode;
  for (int each = 0; each < std::ssize(parts_.selectedMarks); ++each)
    parts_.selectedMarks[each]->Show(each == int(mode));
}

void Choosers::StartModeOrLevelSelector() {
  GlobalVariables& globals = Globals(Game());
  const int world = globals.SelectedWorldIndex();
  // The lock is tested before the mode, so a locked world shakes its card in all three modes.
  if (globals.currentStars < kStarsToOpenWorld[world]) return parts_.worldHolder->Play("LockedWorldClick");
  if (globals.GameplayMode == Mode::Levels) return PrepareLevels();

  const bool championship = globals.GameplayMode == Mode::Championship;
  if (championship && Timer::SecondsLeft(Game()) > 0) {
    return Instance<MainScene>()->ShowMessage("Chef Championship", "The judges are still full. Come back later!");
  }
  Log("Pusti {} mode", championship ? "SAMPIONAT" : "TIME-ATTACK");
  // Game scenes must follow kGameScene in world order, as the world's index is added to it.
  globals.SceneToLoad = kGameScene + world;
  globals.currentLevel = globals.maxLevelWorld[world] + 1;
  Instance<Curtain>()->Drop();
}

void Choosers::PrepareLevels() {
  const GlobalVariables& globals = Globals(Game());
  // One popup serves all worlds, so its title and tiles are made anew before it opens.
  parts_.levelChooser->title->Set(fmt::format("WORLD {}", globals.SelectedWorldIndex() + 1));
  LayOutLevels(*parts_.levels, globals.worldStars[globals.SelectedWorldIndex()]);
  Instance<MainScene>()->Open(kLevelChooser);
}

} // namespace zestova::sidegame
