#pragma once

#include "data/game_data.h"
#include "level/tutorial_state.h"

#include <array>

namespace zestova {

/// The pizzeria's hint for one topping. Its tutorial arms and shows it, and the topping's station ends it.
struct ToppingHint {
  /// Of its text in assets/tutorials.json.
  const char* name;
  int level;
  bool TutorialState::*armed;
  int tutDressingid;
  /// The step key under which it is stored as done.
  int doneStep;
  int dishKind;
  int topping;

  bool IsArmed(const TutorialState& tutorial) const {
    return tutorial.*armed && tutorial.tutDressingid == tutDressingid;
  }
};

/// By the topping's number less one.
inline constexpr std::array<ToppingHint, 3> kToppingHints{{
    {"pepperoni", GameData::mainTpng1UnlkLvl, &TutorialState::isMainDressing1Tut, 8, 1, kMainDish, 1},
    {"olives", GameData::mainTpng2UnlkLvl, &TutorialState::isMainDressing2Tut, 9, 2, kMainDish, 2},
    {"sauce", GameData::aptzrTpngUnlkLvl, &TutorialState::isLasagneaTut, 1, 0, kAppetizer, 3},
}};

} // namespace zestova
