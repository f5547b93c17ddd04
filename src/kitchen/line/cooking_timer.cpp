#include "kitchen/line/cooking_timer.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/stations/timer_bar.h"
#include "level/popups/offers/show_burn_msg.h"

#include <algorithm>

namespace zestova {

void CookingTimer::BeginCooking(float secondsToCook, float secondsToBurn) {
  InitiallizeBarImages();
  parts_.steam->Show();
  cookingTime_ = secondsToCook;
  burningTime_ = secondsToBurn;
  currentTimer_ = 0;
  isDishCooking = true;
}

void CookingTimer::InitiallizeBarImages() {
  ware->parts.green->Reset();
  ware->parts.red->Reset();
}

void CookingTimer::RunCookingTimer() {
  ware->parts.green->Advance(cookingTime_);
}

void CookingTimer::CookInstantly() {
  // Time already spent cooking must not count towards burning.
  cookingTime_ = std::max(kInstantCookingSeconds, std::min(currentTimer_, cookingTime_));
  ware->parts.green->Hide();
}

void CookingTimer::OnDisabled() {
  StopRoutines();
  isDishCooking = isDishCooked = isDishBurned = false;
  // When the screen closes, any of these may be gone already.
  if (parts_.steam) parts_.steam->Hide();
  if (parts_.smoke) parts_.smoke->Hide();
  StopRunTimerCoRoutine();
}

void CookingTimer::StopRunTimerCoRoutine() {
  currentTimer_ = 0;
  if (!ware) return;
  for (const Handle<TimerBar>& bar : {ware->parts.green, ware->parts.red}) {
    if (bar) bar->Hide();
  }
}

bool CookingTimer::IsBurnProof() const {
  return Prefs().Flag(SharedPreferences::isBurnResistSelected);
}

void CookingTimer::Burn() {
  isDishBurned = true;
  parts_.steam->Hide();
  // Burned food smokes in every kitchen, the Steak House's grills too: a charred steak is dark like a well-browned one,
  // and the smoke tells them apart at a glance.
  parts_.smoke->Show();
  ware->parts.red->Hide();
  Prefs().Add(SharedPreferences::BurnedDishes, 1);
  Instance<ShowBurnMsg>()->ShowMessage(ware->Self());
  Prefs().Add(SharedPreferences::AC_DishsBurn, 1);
  Prefs().Add(SharedPreferences::C_BurnDishes, 1);
}

} // namespace zestova
