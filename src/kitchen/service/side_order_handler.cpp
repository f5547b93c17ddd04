/*
 * Drives the side-order machine: a tap fills the free slots, a shared clock cooks them as a batch,
 * and FinishBatch marks them ready. In restaurants with ownClocks the slots time themselves, and
 * the batch clock here governs only the busy look and the ready sound. The dial is a third clock,
 * advanced by RunSideOrderTimer, and the LevelState record limits how many sides may exist at
 * once.
 */
#include "kitchen/service/side_order_handler.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/side_order_rules.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "kitchen/stations/timer_bar.h"
#include "level/level_state.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

#include <algorithm>

namespace zestova {

const SideOrderRules& SideOrderHandler::Rules() const {
  return SideOrderRulesOf(Restaurant());
}

bool SideOrderHandler::IsUnlocked() const {
  return ResLevel() >= Rules().unlockLevel;
}

void SideOrderHandler::OnStarted() {
  cookingTime = Shared<GameData>().SidePreprTime;
  if (!IsUnlocked()) {
    ShowAsLocked(Self());
    return;
  }
  // At least one slot is open even when the record says 0. With a MaxCount of 2 and three slots,
  // the first two open and the third gets a padlock.
  const int bought = std::max(1, Shared<LevelState>().sideOrderInfo.at(0).MaxCount);
  const auto& slots = Kitchen().sideSlots;
  for (int index = 0; index < std::ssize(slots); ++index) {
    if (index < bought) {
      slots[index]->OpenMould(true);
    } else {
      AddPadlock(slots[index]->Self());
    }
  }
}

void SideOrderHandler::OnFrame() {
  if (CooksInstantly()) {
    cookingTime = kInstantCookingSeconds;
    parts_.timer->Hide();
  }
  if (Prefs().Flag(SharedPreferences::isgameOver)) StopSfx(*this);
  if (didUserPlaceSideOrder) {
    currentTimer_ += Time().delta;
    // FinishBatch clears didUserPlaceSideOrder, so it runs once per batch.
    if (currentTimer_ >= cookingTime) FinishBatch();
  }
  parts_.busyLook->Show(didUserPlaceSideOrder || (Rules().alwaysBusyWhenInstant && CooksInstantly() && IsUnlocked()));
  RunSideOrderTimer();
}

void SideOrderHandler::RunSideOrderTimer() {
  // A tutorial holds the dial but not the batch clock, so sides can be ready before the dial is
  // full.
  if (!canStartTimer_ || Tutorial().isTutorialActive) return;
  parts_.timer->Advance(cookingTime);
  if (!parts_.timer->IsFull()) return;
  canStartTimer_ = false;
  for (const auto& slot : Kitchen().sideSlots) slot->OpenMould(false);
}

void SideOrderHandler::FinishBatch() {
  didUserPlaceSideOrder = false;
  PlaySfx(*this, Sound::OvenReady);
  // Slots with their own clocks call BecomeReady themselves, perhaps at different moments.
  if (Rules().ownClocks) return;
  for (const auto& slot : Kitchen().sideSlots) {
    if (slot->isPreparing()) slot->BecomeReady();
  }
}

void SideOrderHandler::OnPress() {
  // OnPress and OnRelease test the same rule in opposite ways, so one touch never taps twice.
  if (Rules().actsOnPress) Tap();
}

void SideOrderHandler::OnRelease() {
  if (!Rules().actsOnPress) Tap();
}

void SideOrderHandler::Tap() {
  const SideOrderRules& rules = Rules();
  if (!IsUnlocked()) return;
  if (rules.logsTap) LogError("Side dish is clicked");
  if (!PassesSideOrderStep() || (rules.refusesWhileCooking && didUserPlaceSideOrder)) return;
  if (rules.tapSound) PlaySfx(*this, *rules.tapSound);
  placeSideOrder();
}

// Lets the tap through at once when there is no gate or no tutorial. SideOrderStep turns away a
// tap at any other step, while AnyStep accepts it and still records the side-order step.
bool SideOrderHandler::PassesSideOrderStep() {
  using Gate = SideOrderRules::Gate;
  if (Rules().gate == Gate::None || !Tutorial().isTutorialActive) return true;
  if (Rules().gate == Gate::SideOrderStep && Tutorial().tutorialID != kitchen_step::kSideOrder) return false;
  RecordTutorialStep(kitchen_step::kSideOrder);
  Tutorial().disableAll.Emit();
  return true;
}

void SideOrderHandler::placeSideOrder() {
  SideOrderInfo& record = Shared<LevelState>().sideOrderInfo.at(0);
  const int countBefore = record.CurrentCount;
  for (const auto& slot : Kitchen().sideSlots) {
    // CanCreate is read again for each slot, since every Take may use up the last allowed side.
    if (!slot->isSideEmpty() || !record.CanCreate) continue;
    slot->BeginPreparing();
    Take(record);
  }
  // An unchanged count means that no slot was filled, so a running batch must not be restarted.
  if (record.CurrentCount == countBefore) return;

  Nudge(Self().Require("Body"));
  PlaySfx(*this, Rules().cookingSound);
  // A side added 5 seconds into an 8-second batch sends the clock back to 0, and on a shared clock
  // the whole batch then waits another 8.
  currentTimer_ = 0;
  didUserPlaceSideOrder = true;
  // The exchange returns the old value, so the dial is reset only if it was idle.
  if (!std::exchange(canStartTimer_, true)) parts_.timer->Reset();
  if (!Rules().counterPerBatch.empty()) Prefs().Add(Rules().counterPerBatch, 1);
}

} // namespace zestova
