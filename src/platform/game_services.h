#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zestova {

struct BoardScore {
  std::string player;
  int value = 0;
};

/// The player's account and the score boards. Answers come in a later frame, so wrap callbacks in WhileAlive.
class GameServices {
public:
  virtual ~GameServices() = default;
  virtual void SignIn(std::function<void(bool succeeded)> done) = 0;
  /// Best first.
  virtual void LoadScores(const std::string& board,
                          std::function<void(bool succeeded, const std::vector<BoardScore>&)> done) = 0;
  virtual void ReportScore(const std::string& board, int score, std::function<void(bool succeeded)> done) = 0;
  virtual void ShowBoard(const std::string& board) = 0;
};

} // namespace zestova
