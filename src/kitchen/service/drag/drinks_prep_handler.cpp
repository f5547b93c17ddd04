/*
 * Runs a glass that refills on a loop: EmptyCup restarts the clock and the pouring pictures,
 * OnFrame declares the drink ready, and only then can it be dragged. An accepted drop empties the
 * glass again, while a refused one leaves it full for another try.
 */
#include "kitchen/service/drag/drinks_prep_handler.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "level/customers/customer_controller.h"

namespace zestova::drag {

void DrinksPrepHandler::OnStarted() {
  initialTag_ = Self().tag;
  emptyCupSprite_ = Self().Require<Image>().SpriteName();
  EmptyCup();
}

void DrinksPrepHandler::OnFrame() {
  currentTimer_ += Time().delta;
  if (isDrinkReady || currentTimer_ < prepTime) return;
  isDrinkReady = true;
  StopRoutines();
  // The routines have to be stopped first, or the pouring loop would paint over the full glass.
  Self().Require<Image>().SetSprite(animationSprites_.back());
}

void DrinksPrepHandler::EmptyCup() {
  Self().Require<Image>().SetSprite(emptyCupSprite_);
  currentTimer_ = 0;
  isDrinkReady = false;
  Start(FillGlass());
}

Routine DrinksPrepHandler::FillGlass() {
  constexpr float kFillGlassRate = 0.25f;
  constexpr int kLastPouringFrame = 4;
  co_await NextFrame();
  // The pictures run 0, 1, 2, 3, 4 and then swing 3, 4, 3, 4 until OnFrame stops the routine.
  for (int frame = 0;; frame += frame == kLastPouringFrame ? -1 : 1) {
    Self().Require<Image>().SetSprite(animationSprites_[frame]);
    co_await Seconds(kFillGlassRate);
  }
}

void DrinksPrepHandler::OnPickedUp() {
  Self().tag = tag::kDrinkOrder;
}

void DrinksPrepHandler::OnDropped() {
  Self().tag = initialTag_;
  if (CustomerController* customer = CustomerBeneath(); customer && customer->ReceiveDrinkOrder()) EmptyCup();
}

} // namespace zestova::drag
