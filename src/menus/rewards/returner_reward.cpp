/*
 * Grants unlimited lives and, half of the time, gems when the popup starts, and shows each grant
 * on its prize card. The OK button only closes the popup, as everything has been granted by then.
 */
#include "menus/rewards/returner_reward.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/challenges/daily_challenge_system.h"

namespace zestova {
namespace {

constexpr int kMostHours = 2, kFewestGems = 2, kMostGems = 10;

} // namespace

ReturnerReward::ReturnerReward(Popup& popup, PrizeCard lives, PrizeCard gems)
    : popup_(popup), lives_(std::move(lives)), gems_(std::move(gems)) {}

void ReturnerReward::GetReturnersReward() {
  const bool withGems = Rng().Range(0, 2) == 1;
  // Range leaves out its upper bound, hence the + 1: this gives 1 or 2 hours, and the gems below
  // come to 2 through 10.
  AddLife(Rng().Range(1, kMostHours + 1));
  if (withGems) AddGems(Rng().Range(kFewestGems, kMostGems + 1));
  Prefs().SetFlag(SharedPreferences::CanGiveReturnerReward, false);
}

void ReturnerReward::AddLife(double hours) {
  Instance<DailyChallengeSystem>()->AddUnlimitedLife(hours);
  lives_.Show(fmt::format("{}h", hours));
}

void ReturnerReward::AddGems(int gems) {
  Prefs().Add(SharedPreferences::diamondsCount, gems);
  gems_.Show(std::to_string(gems));
}

void ReturnerReward::OkBtnPressed() {
  popup_->CloseAndHide();
}

} // namespace zestova
