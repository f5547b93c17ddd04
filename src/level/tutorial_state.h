#pragma once

#include "engine/core/signal.h"

#include <string_view>

namespace zestova {

/// Where the open kitchen's tutorial stands: `Shared<TutorialState>()`. A kitchen has one tutorial, which writes the
/// fields and connects to the signals; the level and the stations read and emit. Every level starts it afresh.
struct TutorialState {
  /// A step is showing, so the clock and all patience stand still.
  bool isTutorialActive = false;
  int tutorialID = 0;

  /// The pizza kitchen's runs: a whole dish, the lasagne sauce, and the two pizza toppings.
  bool ismainTut = false;
  bool isLasagneaTut = false;
  bool isMainDressing1Tut = false;
  bool isMainDressing2Tut = false;
  int tutDressingid = 0;

  Signal<int> showThisTutorial;
  Signal<> disableAll;
  /// With the name of the burned item's object.
  Signal<std::string_view> showFirstBurnDishTutorial;
  /// Asks the pizza tutorial to wait for a seated customer and then show its topping hint.
  Signal<> isCustomerOnSeat;

  bool IsAtStep(int step) const { return isTutorialActive && tutorialID == step; }
  /// Forgets the last level's tutorial, and keeps the connections.
  void Reset() {
    isTutorialActive = ismainTut = isLasagneaTut = isMainDressing1Tut = isMainDressing2Tut = false;
    tutorialID = tutDressingid = 0;
  }
};

} // namespace zestova
