/*
 * Counts served orders and puts a tip on one of the spots for the first of each three. The first
 * tip may start a lesson that halts the level's clock until a tip is collected. Pausing passes
 * through the spots to the tips lying on them.
 */
#include "sidegame/tips/tip_counter.h"

#include "engine/kit/ornaments.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/play_state.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/tips/tips_collect.h"

namespace zestova::sidegame {
namespace {

constexpr int kOrdersForTip = 3;
constexpr std::array kTipAmounts{3, 2, 4, 3};

} // namespace

void TipCounter::OnFrame() {
  const PlayState& state = Shared<PlayState>();
  parts_.burgerLesson->Show(state.tutorial && state.gameActive && served_ == 0);
}

void TipCounter::OnOrderServed() {
  const PlayState& state = Shared<PlayState>();
  // Orders 1, 4, 7 and 10 bring tips 0 to 3, each on the next spot, and order 13 starts again at
  // the first. There must be at least one spot, and no more than there are amounts, or at()
  // throws.
  const int tipNumber = served_ / kOrdersForTip;
  if (served_++ % kOrdersForTip != 0) return;
  const int index = tipNumber % Self().ChildCount();
  const bool doubled = state.tipsMasterPowerActive;
  Object& tip = AddTip(Self().Child(index), kTipAmounts.at(index) * (doubled ? 2 : 1), doubled).Self();
  if (!state.tipsTutorial) StartLesson(tip);
}

int TipCounter::NumberOfTips() const {
  int count = 0;
  for (const Object* spot : Self().Children()) count += spot->ChildCount();
  return count;
}

Routine TipCounter::CleanTips(float delay, Handle<TipsCollect> tip) {
  co_await Seconds(delay);
  // The player may have collected the tip during the wait, which leaves the handle empty.
  if (tip) tip->Collect();
}

void TipCounter::SetPaused(bool paused) {
  for (const Object* spot : Self().Children()) {
    for (const Object* tip : spot->Children()) tip->Require<TipsCollect>().SetPaused(paused);
  }
}

void TipCounter::StartLesson(Object& tip) {
  Instance<LevelTimer>()->StopTimerDecrease();
  Instance<MenuManager>()->ChangePopUpType(back_key::kNothing);
  parts_.TipsTutorialHolder->Self().Show();
  // The tip is lifted one layer above the lesson's shade, so that it stands out from it.
  tip.layer = layer::kHint + 1;
  ArrowTips = Named(AddImage(tip, "ui/arrow", {0, 96}), "ArrowTips").Self();
  Bob(*ArrowTips, 18, 0.6f);
}

void TipCounter::ContinueTutorial() {
  // The exchange marks the lesson as done and returns the old mark, so later tips leave before the
  // arrow is destroyed a second time.
  if (std::exchange(Shared<PlayState>().tipsTutorial, true)) return;
  ArrowTips->Destroy();
  Instance<LevelTimer>()->StartTimerDecreaseForTut();
  Instance<MenuManager>()->ChangePopUpType(back_key::kPause);
  parts_.TipsTutorialHolder->Play("TipsTutorialDeparting");
}

} // namespace zestova::sidegame
