#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Signs in to the platform's game services when it starts, and reads and shows the game's one score board.
class Leaderboard : public Component {
public:
  void ShowUI();
  void PostScore(int score);

  void OnStarted() override;

private:
  void ProcessAuthentication(bool success);
  void DoLeaderboard();
};

} // namespace zestova
