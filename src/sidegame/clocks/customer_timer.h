#pragma once

#include "engine/scene/component.h"
#include "sidegame/clocks/time_bar.h"
#include "sidegame/customer/character_changer.h"

namespace zestova::sidegame {

/// The customer's patience. Reached by `Instance<CustomerTimer>()`.
class CustomerTimer : public Component {
public:
  static constexpr int kPatience = 12, kHappyPatience = 13;

  CustomerTimer(TimeBar patienceBar, Customer customer) : bar(std::move(patienceBar)), customer_(std::move(customer)) {}

  const TimeBar bar;
  /// Seconds left.
  int counterTime = kPatience;

  void StartCustomerTimer();
  void ContinueCustomerTimer();
  void StopCustomerTimer();
  /// Fills the bar, and starts it for the next customer a moment later.
  void ResetCustomerTimer();
  void GenerateNewOrder();
  /// Ten more seconds of patience, or five seconds in which it stands still.
  void AddTime();
  void TimeFreeze();
  /// Only a mad customer steams.
  void ShowSteam(bool shown);

private:
  Routine TimerDecrease();
  int FullPatience() const;

  Customer customer_;
  RoutineId ticking_{}, restart_{};
};

} // namespace zestova::sidegame
