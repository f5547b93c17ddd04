#pragma once

#include "sidegame/clocks/customer_timer.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/state/global_variables.h"
#include "support/journey.h"

namespace zestova::sidegame {

/// The side game, by taps.
class Diner : public Journey {
protected:
  PlayState& State() { return Shared<PlayState>(); }
  LevelGenerator& Orders() { return *Instance<LevelGenerator>(); }
  int SecondsLeft() { return Instance<LevelTimer>()->counterTime; }
  int Patience() { return Instance<CustomerTimer>()->counterTime; }

  /// Up to the goal popup.
  void OpenLevel(int level, int coins = 0);
  void WaitForGoalPopup();
  /// From the goal popup up to the first customer.
  void Begin();
  /// The next button that the order needs; empty between orders.
  std::string Wanted();
  void ServeOrder();
  /// The test player: it serves and collects tips, at most 2.5 taps a second, until it has that score or time is up.
  void PlayUntilScore(int score);
  void RunOutTheClock();
};

} // namespace zestova::sidegame
