#pragma once

#include "platform/game_services.h"

#include <string_view>

namespace zestova {

class Run;

/// A sign-in that needs no account, and score boards that rank this player's best score, kept in the save,
/// among four house chefs.
class LocalGameServices final : public GameServices {
public:
  explicit LocalGameServices(Run& run) : run_(run) {}

  void SignIn(std::function<void(bool)> done) override;
  void LoadScores(const std::string& board, std::function<void(bool, const std::vector<BoardScore>&)> done) override;
  void ReportScore(const std::string& board, int score, std::function<void(bool)> done) override;
  void ShowBoard(const std::string& board) override;

private:
  std::vector<BoardScore> ScoresOf(const std::string& board) const;

  Run& run_;
  bool signedIn_ = false;
};

/// Lists the scores in the order given, with the row of `ownName` picked out.
void OpenScoreBoard(Run& run, const std::vector<BoardScore>& scores, std::string_view ownName);

} // namespace zestova
