#pragma once

namespace zestova::sidegame {

inline constexpr int kIngredients = 14, kSideFoods = 4, kTallestBurger = 10;
inline constexpr int kBottomBun = 1, kTopBun = 2, kFirstFilling = 3;

/// What the parts of the game screen share. Reached by `Shared<PlayState>()`; each level starts it afresh.
struct PlayState {
  int score = 0;
  int tipsEarningsFinal = 0;
  int mealEarningFinal = 0;
  /// The clocks run.
  bool gameActive = false;
  bool gameStarted = false;
  /// The time is up, or the player is leaving. Nothing starts the clocks again.
  bool levelOver = false;
  bool winGame = false;
  bool customerActive = false;
  bool isMadCustomer = false;

  bool hintsPowerActive = false;
  bool tipsMasterPowerActive = false;
  bool happyTimePowerActive = false;
  bool timeFreezeActive = false;

  /// The first level's lesson shows the hint arrows.
  bool tutorial = false;
  /// The lesson on tips is done or not needed.
  bool tipsTutorial = true;

  void EndLevel() {
    levelOver = true;
    gameActive = hintsPowerActive = tipsMasterPowerActive = happyTimePowerActive = false;
  }
};

} // namespace zestova::sidegame
