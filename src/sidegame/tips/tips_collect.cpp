/*
 * Carries a tip from the tap to the score, and removes it when its closing animation ends.
 */
#include "sidegame/tips/tips_collect.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/tips/tip_counter.h"

namespace zestova::sidegame {

TipsCollect::TipsCollect(Animator& animator, int amount, bool doubled)
    : tipsAmount(amount), animator_(animator), doubled_(doubled) {}

void TipsCollect::Collect() {
  // The tip still exists while its collected animation runs, so the mark keeps a second tap from
  // paying twice.
  if (collected_ || Shared<PlayState>().levelOver) return;
  collected_ = true;
  // This tip is still on its spot and is counted too, hence the 1 taken off.
  Log("smanjen, ukupno ih ima {}", Instance<TipCounter>()->NumberOfTips() - 1);
  animator_->Play(doubled_ ? "TipsCollected" : "TipsCollectedShort");
  AddTips();
  Instance<TipCounter>()->ContinueTutorial();
}

void TipsCollect::AddTips() {
  Shared<PlayState>().tipsEarningsFinal += tipsAmount;
  Instance<LevelGenerator>()->AddPointsToScore(tipsAmount);
}

void TipsCollect::SetPaused(bool paused) {
  animator_->SetEnabled(!paused);
}

void TipsCollect::StartTipsDeparting() {
  // Until the tips lesson is done, the tip stays where it is for the player to tap.
  if (Shared<PlayState>().tipsTutorial) animator_->Play("TipsDeparting");
}

void TipsCollect::CleanTipsAnimEvent() {
  Self().Destroy();
}

} // namespace zestova::sidegame
