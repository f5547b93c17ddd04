/*
 * Chooses the animation that fits a customer's seat and remaining patience. OnFrame moves on by at
 * most one mood per frame, and Become records it so that the delight routine can return to it.
 * Sitting and standing swap the arms and the drawing layer.
 */
#include "level/customers/customer_animation.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "level/customers/customer_controller.h"
#include "level/world_layers.h"

#include <cmath>

namespace zestova {

void CustomerAnimation::OnEnabled() {
  Become(AnimState::Entered, "Walk");
}

void CustomerAnimation::OnFrame() {
  const CustomerController& customer = *parts_.customer;
  // With a patience of 60, 30 left gives 50 and turns Idle to Sad; 12 left gives 20 and turns Sad
  // to Angry. During CollectOrder no branch matches, so the mood waits.
  const float percentage = customer.currentCustomerPatience / customer.customerPatience * 100;
  if (playing_ == AnimState::Entered && customer.isOnSeat) {
    Become(AnimState::Idle, "PlayIdeal");
  } else if (playing_ == AnimState::Idle && percentage <= 50) {
    Become(AnimState::Sad, "PlaySad");
  } else if (playing_ == AnimState::Sad && percentage <= 20) {
    Become(AnimState::Angry, "PlayAngry");
  } else if (playing_ == AnimState::Angry && percentage <= 0) {
    Become(AnimState::Entered, "PlaySad");
  }
}

void CustomerAnimation::Become(AnimState state, std::string_view trigger) {
  currentAnimState = playing_ = state;
  // Keeps only a view, so a trigger must be long-lived, as the literals here are.
  finalTrigerString_ = trigger;
  parts_.myAnim->Play(trigger);
}

void CustomerAnimation::StartCollectOrderAnimation() {
  // A second item restarts the 1.5 s, instead of having its delight cut short by the first.
  StopRoutines();
  Start(Delight());
}

Routine CustomerAnimation::Delight() {
  playing_ = AnimState::CollectOrder;
  parts_.myAnim->Play("PlayCollect");
  co_await Seconds(1.5f);
  Become(currentAnimState, finalTrigerString_);
}

void CustomerAnimation::StandUp() {
  SetSeated(false);
}

void CustomerAnimation::SitDown(float rise) {
  SetSeated(true);
  parts_.body->Place({0, rise});
  MoveTo(*parts_.body, Self().GlobalPosition(), 0.15f, Ease::In);
  PunchScale(*parts_.body, {0.03f, -0.04f}, 0.5f);
}

void CustomerAnimation::SetSeated(bool seated) {
  Self().layer = seated ? layer::kSeatedCustomers : layer::kWalkingCustomers;
  parts_.armsOnCounter->Show(seated);
  parts_.armsDown->Show(!seated);
}

// Swings the height between 0.986 and 1.014 of normal, about once in 2.9 s.
void CharBreathing::OnAnimate() {
  constexpr float kRadiansPerSecond = 2.2f;
  constexpr Vec2 kSwell{0.006f, 0.014f};
  Self().scale = 1.f + kSwell * float(std::sin(Time().now * kRadiansPerSecond + phase_));
}

} // namespace zestova
