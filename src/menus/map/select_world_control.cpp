/*
 * Turns a press on a building into its animation and, after the release has played, into an action
 * that depends on whether the restaurant is open. An open one is entered through
 * ResSceneControler::SelectRestaurant; a closed one brings up the keys popup. While the tutorial
 * is busy it can refuse either.
 */
#include "menus/map/select_world_control.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/map/res_scene_controler.h"
#include "menus/widgets/menu_widgets.h"

namespace zestova {

SelectWorldControl::SelectWorldControl(int restaurantNumber, Parts parts)
    : restaurantNumber_(restaurantNumber), parts_(std::move(parts)) {}

void SelectWorldControl::UnlockIt() {
  isThisUnlocked_ = true;
  parts_.thisResImg->SetSprite(BuildingSprite(restaurantNumber_));
  parts_.namePlate->SetSprite("ui/plate-red");
  parts_.lock->Hide();
}

void SelectWorldControl::EnableNewResIndicator() {
  parts_.newResIcon->Show();
}

void SelectWorldControl::ShowKeys(int held, int levels) {
  parts_.indicatorIcon->Show();
  parts_.keysText->Set(fmt::format("{}/{}", held, levels));
}

void SelectWorldControl::OnPointerDown() {
  parts_.myanim->Play("worldBtnPressed");
}

void SelectWorldControl::OnRelease() {
  parts_.myanim->Play("Normal");
}

void SelectWorldControl::OnPointerUp() {
  parts_.myanim->Play("worldBtnRelease");
  // The wait equals the length of the release animation, so the bounce finishes before a popup
  // covers it. The state is read after the wait. A closed building does nothing once a restaurant
  // is selected, which keeps OpenInfoPopup from replacing that choice.
  After(kReleaseSeconds, [this] {
    if (isThisUnlocked_) {
      Enter();
    } else if (!Shared<Selection>().isResSelected) {
      OpenInfoPopup();
    }
  });
}

void SelectWorldControl::Enter() {
  PlayClick(*this);
  TutorialLevelScreen& hints = *Instance<TutorialLevelScreen>();
  // AcceptRestaurantTap is called only while the tutorial is busy.
  if (hints.IsBusy() && !hints.AcceptRestaurantTap()) return;
  Instance<ResSceneControler>()->SelectRestaurant(restaurantNumber_);
}

void SelectWorldControl::OpenInfoPopup() {
  PlayClick(*this);
  if (Instance<TutorialLevelScreen>()->IsBusy()) return;
  Shared<Selection>().ChooseRestaurant(restaurantNumber_);
  Instance<ResSceneControler>()->ShowInfoPopup();
}

} // namespace zestova
