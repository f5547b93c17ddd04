/*
 * Carries out what the map's buttons ask for: showing a popup, opening the store or leaving for
 * another screen. The handlers follow the handles in `parts` without checking them, so the
 * screen's builder has to fill these before the first tap or frame. A restaurant is entered
 * through SelectRestaurant, which records the choice in the shared Selection, passes it to the
 * data generator and then shows the level popup.
 */
#include "menus/map/res_scene_controler.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "data/generator/data_auto_generation.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "menus/challenges/daily_challenge_popup.h"
#include "menus/map/side_game_entry.h"
#include "menus/recipes/recipe_system.h"
#include "services/identity/links.h"
#include "services/store/store_manager.h"

namespace zestova {

void ResSceneControler::OnFrame() {
  // Tested on every frame, so the offer's button goes as soon as the flag is set, without a signal
  // from whoever set it.
  if (Prefs().Flag(SharedPreferences::RemoveBtn)) HideEOButon();
  if (rATV_) PunchScale(*parts.recipeBtn, Vec2(0.2f), 1);
}

void ResSceneControler::SelectRestaurant(int resNumber) {
  Selection& selection = Shared<Selection>();
  // The exchange sets the flag and returns its old value, so a second tap leaves here before it
  // can replace the first choice.
  if (std::exchange(selection.isResSelected, true)) return;
  selection.ChooseRestaurant(resNumber);
  Shared<DataAutoGeneration>().SelectRestaurant(resNumber);
  OpenLevelPopup();
}

void ResSceneControler::OpenLevelPopup() {
  parts.newLevelPopp->Show();
}

void ResSceneControler::ShowInfoPopup() {
  if (Prefs().Flag(SharedPreferences::HasGameEnded)) {
    Shared<Selection>().ArriveAtMap(Prefs());
    Game().Spawn("CongratsPopup");
  } else {
    parts.madelInfoPopup->Show();
  }
}

void ResSceneControler::OpenSpecificStore(int id) {
  PlayClick(*this);
  OpenStore(Game().Canvas(), id);
}

void ResSceneControler::ShowAchievementsWindow() {
  PlayClick(*this);
  parts.achievPopup->Show();
}

void ResSceneControler::OpenChallengePopup() {
  ShowAchievementsWindow();
  // The challenges are a panel of the achievements popup, so that popup is shown first, with its
  // click sound, and then switched over.
  parts.achievPopup->Require<DailyChallengePopup>().ShowChallangePanel(true);
}

void ResSceneControler::OpenRecipePopup() {
  // Stops OnFrame from punching the recipe button, as the player has now answered it.
  rATV_ = false;
  Instance<RecipeSystem>()->OpenRecipeList();
}

void ResSceneControler::OpenSettingPopup() {
  PlayClick(*this);
  parts.settings->Show();
}

void ResSceneControler::OpenMiniGamePanel() {
  PlayClick(*this);
  parts.miniGamePanel->Show();
}

void ResSceneControler::KitchenUpgradesClicked() {
  Log("Kitchen Upgrade btn from level scroll layer");
  PlayClick(*this);
  parts.upgradeKitchenPopup->Show();
  Prefs().SetInt(SharedPreferences::upgradeFrom, 1);
}

void ResSceneControler::BackClicked() {
  PlayClick(*this);
  MoveTo(*parts.upgradeKitchenPopup, {-3000, 300}, 2);
  After(1, [this] { parts.upgradeKitchenPopup->Hide().Place({}); });
}

void ResSceneControler::BackToMainMenu() {
  PlayClick(*this);
  OpenThroughLoading(Game(), kMainMenuScreen);
}

void ResSceneControler::RunMiniGameLevel(int LevelNumber) {
  // Sent before the loading starts, so that listeners know the level by the time the side game's
  // screen opens.
  Shared<SideGameEntry>().levelChosen.Emit(LevelNumber);
  PlayClick(*this);
  OpenThroughLoading(Game(), kSideGameLoaderScreen);
}

void ResSceneControler::RateBtnClick() {
  OpenStorePage(Game());
}

void ResSceneControler::ConfirmCrossButtonPressed() {
  PlayClick(*this);
}

void ResSceneControler::HideEOButon() {
  parts.EObtn->Hide();
}

void ResSceneControler::AddTestGems() {
  Prefs().Add(SharedPreferences::diamondsCount, 20);
}

void ResSceneControler::AddTestCoins() {
  Prefs().Add(SharedPreferences::coinsCount, 1000);
}

} // namespace zestova
