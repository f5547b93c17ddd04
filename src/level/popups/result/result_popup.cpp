/*
 * Holds the ways out of a result popup: the level-start popup for the current `Selection`, or the
 * map by way of the loading screen.
 */
#include "level/popups/result/result_popup.h"

#include "data/campaign/selection.h"
#include "data/generator/data_auto_generation.h"
#include "data/loading/loading_script.h"
#include "data/popups/popup_utilities.h"
#include "data/screen_names.h"
#include "engine/scene/run.h"

namespace zestova {

bool ResultPopup::HasOpened() const {
  return Shared<AnimationEnding>().isanimationFinished;
}

void ResultPopup::ShowLevelStartPopup() {
  Selection& selection = Shared<Selection>();
  selection.selectedResScene = resSceneNames.at(selection.resID);
  Shared<DataAutoGeneration>().resNumber = selection.resID;
  // Spawned once beside this popup, under the same parent, and then shown again at later calls.
  if (!levelDiscriptionPopup_) levelDiscriptionPopup_ = Game().Spawn("LevelDescpPopup", *Self().Parent());
  levelDiscriptionPopup_->Show();
}

void ResultPopup::ReturnToLevelScreen() {
  OpenThroughLoading(Game(), kMapScreen);
}

} // namespace zestova
