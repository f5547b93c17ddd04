#include "menus/install.h"

#include "menus/achievements/achievement_manager.h"
#include "menus/challenges/daily_challenge_system.h"
#include "menus/recipes/recipe_system.h"
#include "menus/rewards/daily_reward_system.h"
#include "menus/rewards/returner_reward.h"
#include "menus/settings/setting_popup.h"
#include "menus/upgrades/kitchen_upgrade.h"

namespace zestova {

void InstallMenus(Run& run) {
  RegisterKitchenUpgrades(run);
  RegisterRecipes(run);
  RegisterSettings(run);
  RegisterDailyChallenges(run);
  RegisterDailyReward(run);
  RegisterReturnerReward(run);
  RegisterAchievements(run);
}

} // namespace zestova
