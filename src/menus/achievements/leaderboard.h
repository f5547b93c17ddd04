#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Signs in to the platform's game services when it starts, and reads and shows the game's one score board.
class Leaderboard : public Component {
public:
  /// Reports the player's count of three-star wins first, so that the board is up to date.
  void ShowUI();
  void PostScore(int score);

  void OnStarted() override;

private:
  void ProcessAuthentication(bool success);
  void DoLeaderboard();
};

/// The place for a store's own achievements, of which the game has none.
class AppStoreAchivements : public Component {};

} // namespace zestova
