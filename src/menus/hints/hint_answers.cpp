/*
 * Carries out what the OK of a map hint leads to: the next hint of a chain, a press of the control
 * that the hint pointed at, or a flag in the save that ends the matter. The upgrade hints form the
 * longest chain, from the upgrade button to the free purchase, and share freeItem_, which must be
 * set before the chain starts. FreeUpgrade finds the item they can promise, and SkipUpgradeHints
 * closes the chain for good.
 */
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/boosters/boosters_control.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/new_level_popup.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/res_scene_controler.h"
#include "menus/upgrades/kitchen_shop.h"
#include "menus/upgrades/kitchen_upgrade_items.h"

#include <algorithm>

namespace zestova {

void TutorialLevelScreen::ActOnOk(int id) {
  using namespace hint;
  ResSceneControler& map = *Instance<ResSceneControler>();
  switch (id) {
  case kSecondLevel:
    Prefs().SetFlag(SharedPreferences::canShowWelcomeMessage, false);
    // Levels count from 0 here, so 1 is the "Level 02" of the hint's message.
    return parts.levelList->SelectedLevel(1);
  case kCoinsTarget: return ShowThisTutorial(kTimeLimit);
  case kKeysMatter: return ShowThisTutorial(kStarsForKey);
  case kStarsForKey: return Prefs().SetFlag(SharedPreferences::MedalImportanceTut, false);
  case kLosingALife: return ShowThisTutorial(kOutOfLives);
  case kNotEnoughKeys:
    Prefs().SetFlag(SharedPreferences::canShowMedalTutorial, false);
    return map.SelectRestaurant(Shared<Selection>().lUR);
  case kBurnProofBooster:
  case kFastCookBooster:
  case kDoubleCreditBooster:
    // Relies on the three booster ids being consecutive and in the order of the button names:
    // kFastCookBooster is one past kBurnProofBooster and picks name 1.
    return parts.mLevelPopup->parts.boosters->SelectBooster(BoostersControl::kButtonNames[id - kBurnProofBooster]);
  case kUpgradeButton:
    // The next hint is still waiting to appear, so the button does not hold back for it.
    ShowThisTutorial(kUpgradeItem);
    return parts.mLevelPopup->OnUpgradeBtn();
  case kUpgradeItem:
    parts.KitchenUpgradeScreen->OnKitchenItemClicked(freeItem_);
    return ShowThisTutorial(kUpgradeDetails);
  case kUpgradeDetails: return ShowThisTutorial(kFreeUpgrade);
  case kFreeUpgrade:
    // Done before the check, so that the chain is finished whether or not the purchase follows.
    SkipUpgradeHints();
    // The hint promised it free; anything else is the player's to choose.
    if (!FreeUpgrade()) return;
    return parts.KitchenUpgradeScreen->OnUpgradeBtn();
  case kAchievement: Prefs().SetFlag(SharedPreferences::AchievementTutorial, true); return map.ShowAchievementsWindow();
  case kChallenge: return map.OpenChallengePopup();
  default: return;
  }
}

// Gives the lowest id that is not a product, is offered, can be upgraded and costs nothing, or
// nothing if no item passes.
std::optional<int> TutorialLevelScreen::FreeUpgrade() const {
  // The restaurant and the prices that the kitchen-upgrade screen will show.
  const int restaurant = RestaurantToUpgrade(Game());
  // Has to come before the shop is asked for costs. It changes the shared game data, although this
  // method is const.
  Shared<GameData>().InitCoinsForKitchenUpgrade(restaurant);
  const int highest = std::max(Shared<Selection>().hUL, Prefs().GetInt(SharedPreferences::HighestLevelUnlocked));
  const KitchenShop shop(Game(), restaurant, highest);
  for (int id = 0; id < kUpgradeItemCount; ++id) {
    if (!KitchenShop::IsProduct(id) && shop.IsOffered(id) && shop.CanUpgrade(id) && shop.Cost(id) == 0) return id;
  }
  return std::nullopt;
}

void TutorialLevelScreen::SkipUpgradeHints() {
  Prefs().SetFlag(SharedPreferences::isUpgradeTutCompleted, true);
  // Covers ids 19 to 22, both ends included, so the four upgrade hints must stay next to each
  // other in the enum.
  for (int step = hint::kUpgradeButton; step <= hint::kFreeUpgrade; ++step) MarkDone(step);
}

} // namespace zestova
