/*
 * Brings the row of one challenge in line with the save and the challenge system. Refresh reads
 * the state anew and passes it to three private setters, which share the collect button and so
 * depend on the order in which they are called.
 */
#include "menus/challenges/challenge_config.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"

namespace zestova {
namespace {

constexpr Color kDoneInk = Color::Hex(0x890b25);

} // namespace

void ChallengeConfig::Refresh() {
  const DailyChallengeSystem& system = *Instance<DailyChallengeSystem>();
  const int progress = system.GetProgressAmount(challenge_.PrefId);
  parts.titleTxt->Set(challenge_.ChalTitle);
  parts.descpTxt->Set(challenge_.ChalDiscp);
  parts.timetxt->Set(fmt::format("{}\n  H", challenge_.TimeLimit));
  parts.progressTxt->Set(fmt::format("{}/{}", progress, challenge_.AmountNeeded));
  SetBarBtnsStates(system.IsAccepted(challenge_.PrefId));
  SetFillImage(float(progress) / float(challenge_.AmountNeeded));
  // This has to come last. SetFillImage has just set the button's picture, outline and
  // interactability by the progress alone, so a collected challenge at 40/40 would look ready
  // again if the two calls changed places.
  SetCollectBtnState(Prefs().Flag(Key(SharedPreferences::ChalRewardCollected, challenge_.number)));
}

void ChallengeConfig::SetAcceptBtnAction(std::function<void()> action) {
  parts.acceptChalBtn->clicked.Connect(*this, std::move(action));
}

void ChallengeConfig::SetCollectBtnAction(std::function<void()> action) {
  parts.collectBtn->clicked.Connect(*this, std::move(action));
}

void ChallengeConfig::SetBarBtnsStates(bool isAccepted) {
  parts.acceptChalBtn->Self().Show(!isAccepted);
  parts.collectBtn->Self().Show(isAccepted);
}

void ChallengeConfig::SetFillImage(float fillAmount) {
  Log("Fill amount : {}", fillAmount);
  parts.progressFiller->SetFill(fillAmount);
  parts.collectBtn->SetInteractable(fillAmount >= 1);
  parts.collectBtn->picture->SetSprite(fillAmount >= 1 ? "ui/button-green" : "ui/button-grey");
  parts.collectBtn->label->style.outline = kCocoa;
}

void ChallengeConfig::SetCollectBtnState(bool collected) {
  // False leaves the button as it is; it doesn't take back an earlier "Done".
  if (!collected) return;
  Button& button = *parts.collectBtn;
  button.SetInteractable(false);
  button.Face().alpha = 1;
  button.picture->SetSprite("rewards/stamp");
  button.label->Set("Done");
  button.label->style.color = kDoneInk;
  button.label->style.outline = kClear;
}

} // namespace zestova
