/*
 * Takes one side-order place through Empty, Preparing, Ready and HandingOver, and back to Empty.
 * The machine starts the cooking; the end comes from the machine too, or from this slot's own
 * clock where the rules set ownClocks. A tap serves the side once it is ready and topped, and the
 * place counts as taken until the hand-over is done.
 */
#include "kitchen/service/side_order_tap_handler.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_rules.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/level_state.h"

namespace zestova {

void SideOrderTapHandler::BeginPreparing() {
  state = State::Preparing;
  currentTimer_ = 0;
  OpenMould(true);
}

void SideOrderTapHandler::OnFrame() {
  // On a shared clock this does nothing, and the slot waits for the machine to call BecomeReady.
  if (!isPreparing() || !SideOrderRulesOf(Restaurant()).ownClocks) return;
  currentTimer_ += Time().delta;
  if (currentTimer_ >= Kitchen().sideMachine->cookingTime) BecomeReady();
}

void SideOrderTapHandler::BecomeReady() {
  state = State::Ready;
  parts_.side->SetEnabled(true);
  Dress(*parts_.side, parts_.readyRole);
  if (parts_.mould) parts_.mould->SetEnabled(false);
  SideOrderRulesOf(Restaurant()).readyPunch.Play(parts_.side->Self());
}

void SideOrderTapHandler::AddTopping() {
  isSideOrderReadyToServe = true;
  Dress(*parts_.side, "side-topped");
  Punch{0.2f, 1}.Play(parts_.side->Self());
}

void SideOrderTapHandler::OpenMould(bool open) {
  if (parts_.mould) Dress(*parts_.mould, open ? "side-lolly" : "side-cover");
}

void SideOrderTapHandler::OnPress() {
  // A cooked side that still lacks its topping ignores the tap until AddTopping sets the flag.
  if (isSideServeable() && isSideOrderReadyToServe) checkCorrectOrderPlacement();
}

void SideOrderTapHandler::checkCorrectOrderPlacement() {
  PlaySfx(*this, Sound::IngCookedTap);
  if (CustomersInPlay(Game()).empty()) {
    Log("No customer");
    return;
  }
  CustomerController* customer = ChooseCustomer(Game(), "S");
  // If nobody accepts, the state stays Ready and the side can be tapped again.
  if (customer && customer->ReceiveSideOrder()) {
    Log("Side Order delivered to customer");
    Start(MoveSideOrderToCustomer(customer->ServingPoint()));
  } else {
    Log("Side Order not delivered to customer");
  }
}

Routine SideOrderTapHandler::MoveSideOrderToCustomer(Vec2 servingPoint) {
  const SideOrderRules& rules = SideOrderRulesOf(Restaurant());
  // Neither Ready nor Empty, so a second tap can't serve the side again and the machine can't
  // refill the slot during the flight.
  state = State::HandingOver;
  if (!rules.counterPerSide.empty()) Prefs().Add(rules.counterPerSide, 1);
  Fly(parts_.side->Self(), servingPoint, rules.flightSeconds);
  co_await Seconds(0.3f);

  Free(Shared<LevelState>().sideOrderInfo.at(0));
  state = State::Empty;
  Dress(*parts_.side, "side-empty");
  // Where the customer keeps the dish, the picture stays off until BecomeReady turns it on again.
  parts_.side->SetEnabled(!rules.customerKeepsDish);
  if (parts_.mould) parts_.mould->SetEnabled(true);
  ReturnHome(parts_.side->Self());
}

} // namespace zestova
