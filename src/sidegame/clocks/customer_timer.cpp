/*
 * Counts down the customer's patience and, when it runs out, sends the customer away and brings
 * the next order. One routine ticks once a second and a delayed call restarts it after a reset or
 * a freeze. Each is stopped before it is started again, so two never run side by side. Ticking
 * needs both customerActive and the game's own gameActive.
 */
#include "sidegame/clocks/customer_timer.h"

#include "engine/behaviour.h"
#include "engine/motion/animator.h"
#include "sidegame/play/level_generator.h"

namespace zestova::sidegame {
namespace {

// With 8 or more seconds left the customer is idle, from 7 to 4 nervous, from 3 to 1 mad.
constexpr int kMadBelow = 4, kNervousBelow = 8;
constexpr float kRestartDelay = 0.7f, kNextOrderDelay = 0.3f;

} // namespace

void CustomerTimer::StartCustomerTimer() {
  Shared<PlayState>().customerActive = true;
  ContinueCustomerTimer();
}

void CustomerTimer::ContinueCustomerTimer() {
  // Leaves customerActive as it is. If the customer is not active, the new routine ends at its
  // first tick.
  Stop(ticking_);
  ticking_ = Start(TimerDecrease());
}

void CustomerTimer::StopCustomerTimer() {
  Stop(ticking_);
  Shared<PlayState>().customerActive = false;
}

void CustomerTimer::ResetCustomerTimer() {
  Shared<PlayState>().isMadCustomer = false;
  counterTime = FullPatience();
  Stop(ticking_);
  bar.SetFill(1);
  // Drops a restart still pending from an earlier reset or freeze, so only the latest one counts.
  Stop(restart_);
  restart_ = After(kRestartDelay, [this] { StartCustomerTimer(); });
}

int CustomerTimer::FullPatience() const {
  return Shared<PlayState>().happyTimePowerActive ? kHappyPatience : kPatience;
}

void CustomerTimer::GenerateNewOrder() {
  Instance<LevelGenerator>()->GenerateNewOrder();
}

void CustomerTimer::AddTime() {
  // Capped at full patience: 9 plus 10 gives 12, or 13 during happy time.
  counterTime = std::min(counterTime + kAddedSeconds, FullPatience());
  bar.ChangeFill(float(kAddedSeconds) / kPatience);
}

void CustomerTimer::TimeFreeze() {
  StopCustomerTimer();
  Stop(restart_);
  restart_ = After(kFreezeSeconds, [this] { StartCustomerTimer(); });
}

void CustomerTimer::ShowSteam(bool shown) {
  const PlayState& state = Shared<PlayState>();
  customer_.particlesHolder->Show(shown && state.isMadCustomer && !state.levelOver);
}

Routine CustomerTimer::TimerDecrease() {
  PlayState& state = Shared<PlayState>();
  while (true) {
    co_await Seconds(1);
    // Checked after the wait, so a stop during that second costs the customer no patience.
    if (!state.customerActive || !state.gameActive) co_return;
    bar.ChangeFill(-1.f / kPatience);
    // Leaves before the look is updated, so the departure is the next animation to play.
    if (--counterTime == 0) break;
    state.isMadCustomer = counterTime < kMadBelow;
    customer_.animator->Keep(state.isMadCustomer           ? "CharacterMad"
                             : counterTime < kNervousBelow ? "CharacterNervous"
                                                           : "CharacterIdle");
    ShowSteam(true);
  }
  customer_.animator->Play("CharacterMadDeparting");
  Instance<LevelGenerator>()->AbandonOrder();
  // The new order comes after 0.3 seconds, ahead of the 0.7 after which its patience begins to
  // run.
  After(kNextOrderDelay, [this] { GenerateNewOrder(); });
  // Must stay last: it stops ticking_, the very routine that is running here.
  ResetCustomerTimer();
}

} // namespace zestova::sidegame
