/*
 * Bakes the meal of a tray in an oven and then burns it, moving the dials of the ware that the
 * tray assigned before enabling this timer. OnFrame() advances the clock first and then checks for
 * a change of state, at most one per frame. The tray learns of a finished bake through MealBaked()
 * and reads the other flags itself.
 */
#include "kitchen/line/tray_oven_timer.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/tray.h"
#include "kitchen/stations/timer_bar.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

constexpr float kBurningTime = 5;
constexpr Color kCharred{0.5f, 0.5f, 0.5f, 1};

} // namespace

void IngredientsCookHandler_3::OnEnabled() {
  BeginCooking(Shared<GameData>().MainPreprTime, kBurningTime);
  PlaySfx(*this, Sound::CookingBurner);
}

void IngredientsCookHandler_3::OnStarted() {
  if (Tutorial().isTutorialActive) burningTime_ = kBurningTimeInTutorial;
}

void IngredientsCookHandler_3::OnFrame() {
  TimerBar& green = *ware->parts.green;
  TimerBar& red = *ware->parts.red;
  if (GameIsFinished()) {
    StopSfx(*this);
  } else {
    RunTimers();
  }
  if (IsBurnProof()) red.Hide();
  if (CooksInstantly()) CookInstantly();

  if (!isDishCooked) {
    if (currentTimer_ >= cookingTime_ && (green.IsFull() || CooksInstantly())) BecomeBaked();
  } else if (!isDishBurned && !IsBurnProof() && !Tutorial().isTutorialActive && red.IsFull() &&
             currentTimer_ >= cookingTime_ + burningTime_) {
    // The clock is not restarted when the meal is baked, so with 8 s of cooking it burns after 8 +
    // 5 = 13 s at the earliest.
    BecomeBurned();
  }
}

void IngredientsCookHandler_3::RunTimers() {
  const TutorialState& tutorial = Tutorial();
  // The clock stands still during the two dressing lessons.
  if (!tutorial.isMainDressing1Tut && !tutorial.isMainDressing2Tut) currentTimer_ += Time().delta;
  if (!isDishCooked) {
    RunCookingTimer();
  } else if (!IsBurnProof() && !tutorial.isTutorialActive) {
    ware->parts.red->Advance(burningTime_);
  }
}

void IngredientsCookHandler_3::BecomeBaked() {
  // If the tutorial is not at a waiting step, isDishCooked stays false and the next frame tries
  // again.
  if (Tutorial().ismainTut && !AdvanceTutorialFrom({pizzeria_step::kWaitForPizza, pizzeria_step::kWaitForLasagne}))
    return;
  Log("dish cooked");
  PlaySfx(*this, Sound::OvenReady);
  // Set before MealBaked(), whose ShowDish() picks the baked picture by it.
  isDishCooked = true;
  isDishCooking = false;
  Self().Require<IngredientTapHandler_3>().MealBaked();
}

void IngredientsCookHandler_3::BecomeBurned() {
  Log("dish burned");
  parts_.food->color = kCharred;
  PlaySfx(*this, Sound::BurnBurner);
  Burn();
}

} // namespace zestova
