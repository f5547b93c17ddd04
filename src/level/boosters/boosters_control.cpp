/*
 * Draws each slot from the save data and turns a button's name into a claim, a payment from the
 * stock and a redraw. A slot's look follows from the highest unlocked level and the in-use flag.
 * Neither is remembered here, so ShowSlot has to run again after a change. A tap that claims
 * nothing leads towards the store.
 */
#include "level/boosters/boosters_control.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "engine/behaviour.h"
#include "engine/widgets/button.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/booster_stock.h"
#include "level/controller/main_game_controller.h"
#include "level/popups/pause_manager.h"
#include "services/store/store_manager.h"

#include <algorithm>

namespace zestova {

void BoostersControl::OnEnabled() {
  for (int booster = 0; booster < int(boosters.size()); ++booster) ShowSlot(booster);
}

void BoostersControl::ShowSlot(int booster) {
  const bool unlocked = Shared<Selection>().hUL >= kBoosters[booster].unlockLevel;
  const bool selected = Prefs().Flag(kBoosters[booster].selectedFlag);
  const Slot& slot = boosters[booster];
  slot.lock->Show(!unlocked);
  slot.normalLook->Show(unlocked && !selected);
  slot.selectedLook->Show(selected);
  slot.amount->Show(unlocked);
  slot.button->SetInteractable(unlocked && !selected);
  // The locked and the chosen look speak for themselves, undimmed.
  slot.button->Face().alpha = 1;
}

void BoostersControl::SelectBooster(std::string_view b_Name) {
  PlayClick(*this);
  // "Booster02" gives 1. An unknown name gives 3, the size of the list, and is dropped before it
  // can index anything.
  const int booster = int(std::ranges::find(kButtonNames, b_Name) - kButtonNames.begin());
  if (booster == int(kButtonNames.size())) return;

  if (ClaimBooster(Prefs(), booster)) {
    // ClaimBooster has just seen a count above zero, so this cannot take the stock below zero.
    Prefs().Add(SharedPreferences::BoosterCount[booster], -1);
    ShowSlot(booster);
    PunchScale(boosters[booster].button->Self(), Vec2(0.2f), 0.5f, Clock::Real);
  } else {
    OpenBoosterStore();
  }
}

void BoostersControl::OpenBoosterStore() {
  constexpr int kBoosterTab = 2;
  // Without a level controller the store opens on the canvas. In a level it opens only while the
  // game is paused or after the end, so during running play the tap does no more than click.
  const Handle<MainGameController> level = Instance<MainGameController>();
  if (!level) {
    OpenStore(Game().Canvas(), kBoosterTab);
  } else if (Instance<PauseManager>()->isPaused || level->HasEnded()) {
    level->OpenStore().OpenSelectedStore(kBoosterTab);
  }
}

} // namespace zestova
