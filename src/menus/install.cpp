/*
 * Hands the run to the register function of one menu after another: title, story and map, then the
 * popups, settings, rewards and developer screens.
 */
#include "menus/install.h"

#include "menus/achievements/achievement_manager.h"
#include "menus/challenges/daily_challenge_system.h"
#include "menus/developer/test_data_generator.h"
#include "menus/developer/workshop.h"
#include "menus/keys/game_end_popup.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/res_scene_controler.h"
#include "menus/recipes/recipe_system.h"
#include "menus/rewards/daily_reward_system.h"
#include "menus/rewards/returner_reward.h"
#include "menus/settings/setting_popup.h"
#include "menus/story/story_handler.h"
#include "menus/title/game_start_controller.h"
#include "menus/upgrades/kitchen_upgrade.h"

namespace zestova {

void InstallMenus(Run& run) {
  RegisterTitleScreen(run);
  RegisterStoryScreen(run);
  RegisterMapScreen(run);
  RegisterLevelStartPopup(run);
  // Builds nothing yet: it stores the popup's builder under the name "CongratsPopup", and without
  // this call that name would have no template.
  RegisterGameEndPopup(run);
  RegisterKitchenUpgrades(run);
  RegisterRecipes(run);
  RegisterSettings(run);
  RegisterDailyChallenges(run);
  RegisterDailyReward(run);
  RegisterReturnerReward(run);
  RegisterAchievements(run);
  RegisterDataTuningScreen(run);
  RegisterWorkshopScreen(run);
}

} // namespace zestova
