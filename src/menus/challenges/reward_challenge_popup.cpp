/*
 * Pays out a challenge's gems, boosters and hours of unlimited lives, and shows a card for each
 * kind it pays. GetChalReward does not look at the collected flag: each call pays again, so the
 * caller must check the flag before and set it after.
 */
#include "menus/challenges/reward_challenge_popup.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "menus/challenges/challenge_table.h"
#include "menus/challenges/daily_challenge_system.h"

namespace zestova {

void RewardChallengePopup::GetChalReward(int challDay, int chalngnumber) {
  Log("chal day: {} Chal number: {}", challDay, chalngnumber);
  const ChallengePlan& plan = ChallengesOfDay(challDay)[chalngnumber];
  parts_.chalngTitle->Set(plan.title);
  // The popup is reused, so cards from an earlier reward must go before those of this one appear.
  for (const PrizeCard* card : {&parts_.gems, &parts_.boosters, &parts_.lives}) card->root->Hide();
  if (plan.reward.gems > 0) AddGems(plan.reward.gems);
  if (plan.reward.boosters > 0) AddBooster(plan.reward.boosters);
  if (plan.reward.lifeHours > 0) AddLife(plan.reward.lifeHours);
}

void RewardChallengePopup::AddGems(int gems) {
  Prefs().Add(SharedPreferences::diamondsCount, gems);
  parts_.gems.Show(std::to_string(gems));
  Log("giving gem as reward");
}

void RewardChallengePopup::AddBooster(int amount) {
  // Each booster is picked separately, so an amount of 3 can be spread over several kinds. The
  // card shows only the total.
  for (int given = 0; given < amount; ++given) Prefs().Add(Rng().Pick(SharedPreferences::BoosterCount), 1);
  parts_.boosters.Show(std::to_string(amount));
  Log("Giving booster as reward");
}

void RewardChallengePopup::AddLife(double hours) {
  Instance<DailyChallengeSystem>()->AddUnlimitedLife(hours);
  parts_.lives.Show(fmt::format("{}h", hours));
  Log("Giving life as a reward");
}

void RewardChallengePopup::OkBtnPressed() {
  parts_.popup->CloseAndHide();
}

} // namespace zestova
