#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/boosters/boosters_control.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/new_level_popup.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/res_scene_controler.h"
#include "menus/upgrades/kitchen_shop.h"
#include "menus/upgrades/kitchen_upgrade_items.h"

namespace zestova {

void TutorialLevelScreen::ActOnOk(int id) {
  using namespace hint;
  ResSceneControler& map = *Instance<ResSceneControler>();
  switch (id) {
  case kSecondLevel:
    Prefs().SetFlag(SharedPreferences::canShowWelcomeMessage, false);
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
    return parts.mLevelPopup->parts.boosters->SelectBooster(BoostersControl::kButtonNames[id - kBurnProofBooster]);
  case kUpgradeButton:
    // The next hint is still waiting to appear, so the button does not hold back for it.
    ShowThisTutorial(kUpgradeItem);
    return parts.mLevelPopup->OnUpgradeBtn();
  case kUpgradeItem: parts.KitchenUpgradeScreen->OnKitchenItemClicked(0); return ShowThisTutorial(kUpgradeDetails);
  case kUpgradeDetails: return ShowThisTutorial(kFreeUpgrade);
  case kFreeUpgrade:
    Prefs().SetFlag(SharedPreferences::isUpgradeTutCompleted, true);
    for (int step = kUpgradeButton; step <= kFreeUpgrade; ++step) MarkDone(step);
    // The player may have found the free upgrade alone, and the next one costs coins.
    if (KitchenShop(Game(), Shared<Selection>().resID, Shared<Selection>().hUL).Level(kMainPlates) > 1) return;
    return parts.KitchenUpgradeScreen->OnUpgradeBtn();
  case kAchievement: Prefs().SetFlag(SharedPreferences::AchievementTutorial, true); return map.ShowAchievementsWindow();
  case kChallenge: return map.OpenChallengePopup();
  default: return;
  }
}

} // namespace zestova
