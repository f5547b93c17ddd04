/*
 * Runs a tap glass through filling, ready and handing over, then starts again at emptyCup. OnFrame
 * counts the preparation time, while the FillGlass routine merely marks when the next pouring
 * picture is due and TakeFillTick draws it. A tap on a ready glass looks for a customer who wants
 * a drink, and the glass flies only if that customer accepts. What differs between restaurants
 * comes from DrinkRules.
 */
#include "kitchen/service/drink_tap_handler.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/drink_rules.h"
#include "kitchen/stations/station_effects.h"
#include "kitchen/stations/timer_bar.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

constexpr float kFillGlassRate = 0.25f;

} // namespace

const DrinkRules& DrinkTapHandler::Rules() const {
  return DrinkRulesOf(Restaurant());
}

void DrinkTapHandler::OnStarted() {
  prepTime_ = Shared<GameData>().DrinkPrepTime;
  emptyCup();
  if (Rules().barNeverStops) Start(CheckGameFinish());
}

void DrinkTapHandler::emptyCup() {
  Log("emptyCup()");
  Dress(*parts_.glass, "glass-empty");
  ResetTimerValues();
  PlayGlassFill();
  fillTimer_ = Start(FillGlass());
}

// Clearing both flags here is what ends a hand-over and opens the glass to a new fill.
void DrinkTapHandler::ResetTimerValues() {
  parts_.drinkTimer->Reset();
  currentTimer_ = 0;
  animationIndex_ = 0;
  isDrinkReady = isDrinkMoving = false;
}

void DrinkTapHandler::PlayGlassFill() {
  if (Rules().firstSound) PlaySfx(*this, *Rules().firstSound);
  pouringSound_ = Start(StartContinusFill());
}

Routine DrinkTapHandler::StartContinusFill() {
  co_await Seconds(Rules().secondSoundDelay);
  PlaySfx(*this, Rules().secondSound);
}

// Raises a flag instead of drawing, so that the picture can change on either the frame or the
// fixed step, as the restaurant's rules ask.
Routine DrinkTapHandler::FillGlass() {
  while (true) {
    fillGlass_ = true;
    co_await Seconds(kFillGlassRate);
  }
}

void DrinkTapHandler::OnFixedStep() {
  if (Rules().fillsInFixedStep) TakeFillTick();
}

void DrinkTapHandler::OnFrame() {
  const DrinkRules& rules = Rules();
  if (CooksInstantly()) prepTime_ = kInstantCookingSeconds;
  currentTimer_ += Time().delta;
  // The clock runs on after the drink is ready, so the flag is what keeps TurnReady to once per
  // fill.
  if (!isDrinkReady && currentTimer_ >= prepTime_) TurnReady();
  if (!rules.fillsInFixedStep) TakeFillTick();

  // Kitchens with barNeverStops are left out here because CheckGameFinish silences them instead.
  if (GameIsFinished() && !rules.barNeverStops) {
    StopSfx(*this);
  } else {
    RunDrinkTimer();
  }
}

void DrinkTapHandler::RunDrinkTimer() {
  // Only the dial stands still during a tutorial. currentTimer_ keeps counting, so the drink still
  // turns ready.
  if (Rules().barNeverStops || !Tutorial().isTutorialActive) parts_.drinkTimer->Advance(prepTime_);
}

void DrinkTapHandler::TakeFillTick() {
  if (isDrinkReady || !fillGlass_ || Prefs().Flag(SharedPreferences::isgameOver)) return;
  const DrinkRules& rules = Rules();
  fillGlass_ = false;
  parts_.drinkFlow->Show();
  if (rules.shakesDispenser) PunchScale(*parts_.dispenser, {0.008f, -0.012f}, kFillGlassRate);
  // Without a last frame the stream and the shake still play, but the glass picture is left alone.
  if (!rules.lastFillFrame) return;
  Dress(*parts_.glass, fmt::format("glass-{}", animationIndex_));
  // With lastFillFrame 2 and loopFrame 1 the pictures run 0, 1, 2, 1, 2. With both at 0 the glass
  // stays on picture 0.
  animationIndex_ = animationIndex_ == rules.lastFillFrame ? rules.loopFrame : animationIndex_ + 1;
}

void DrinkTapHandler::TurnReady() {
  // This has to come before isDrinkReady is set, because the reset clears that flag.
  if (Tutorial().isTutorialActive && Rules().tutorialResetsBar) ResetTimerValues();
  isDrinkReady = true;
  if (Restaurant() == kSteakHouse) LogError("Drink ready");
  if (Rules().logsReadyAsError) {
    LogError("isDrinkReady: True");
  } else {
    Log("isDrinkReady: True");
  }
  PlaySfx(*this, Sound::DrinkReady);
  Stop(fillTimer_);
  // An instant drink is full before its pouring loop is due, and nothing would end that loop.
  Stop(pouringSound_);
  parts_.drinkFlow->Hide();
  Dress(*parts_.glass, fmt::format("glass-{}", Rules().fullFrame));
  Punch{0.1f, 0.6f}.Play(parts_.glass->Self());
}

Routine DrinkTapHandler::CheckGameFinish() {
  co_await Until([this] { return Prefs().Flag(SharedPreferences::isgameOver); });
  Stop(pouringSound_);
  StopSfx(*this);
}

bool DrinkTapHandler::IsOnboardingDrink() const {
  return Restaurant() == kSteakHouse && Tutorial().IsAtStep(onboarding::kServeDrink);
}

void DrinkTapHandler::OnPress() {
  // isDrinkReady stays set during the flight, so isDrinkMoving is what stops a second tap from
  // serving the same glass twice.
  if (!isDrinkReady || isDrinkMoving) return;
  // During a tutorial the tap counts only at the steak house's serve-a-drink step.
  if (!Tutorial().isTutorialActive || IsOnboardingDrink()) checkCorrectDrinkPlacement();
}

void DrinkTapHandler::checkCorrectDrinkPlacement() {
  if (CustomersInPlay(Game()).empty()) {
    Log("No customer");
    return;
  }
  PlaySfx(*this, Sound::IngCookedTap);
  CustomerController* customer = ChooseCustomer(Game(), "D");
  // ReceiveDrinkOrder settles the order before the glass moves. If it refuses, the glass stays
  // ready and can be tapped again.
  if (customer && customer->ReceiveDrinkOrder()) {
    Log("Drink delivered to customer");
    Start(MoveDrinkToCustomer(customer->ServingPoint()));
  } else {
    Log("Drink not delivered to customer");
  }
}

Routine DrinkTapHandler::MoveDrinkToCustomer(Vec2 servingPoint) {
  isDrinkMoving = true;
  parts_.drinkTimer->Hide();
  Fly(parts_.glass->Self(), servingPoint, Rules().handOverSeconds);
  // The wait matches the flight time, so the glass is sent home just as it is due to arrive.
  co_await Seconds(Rules().handOverSeconds);
  ReturnHome(parts_.glass->Self());
  if (IsOnboardingDrink()) CompleteOnboarding();
  // Refilling comes last: it clears isDrinkMoving, and the glass must be home before it can be
  // tapped again.
  emptyCup();
}

void DrinkTapHandler::CompleteOnboarding() {
  RecordFirstTutorial();
  Prefs().SetFlag(SharedPreferences::DirectedGamePlay, true);
  Tutorial().disableAll.Emit();
  Prefs().SetFlag(SharedPreferences::isPatienceFreezed, false);
}

} // namespace zestova
