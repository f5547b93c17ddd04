/*
 * Passes the player's score to the platform's game services, shows the board and writes the scores
 * it loads to the log. Signing in leads to a first load of the scores; ShowUI reports, shows and
 * loads again on request.
 */
#include "menus/achievements/leaderboard.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"

namespace zestova {
namespace {

constexpr const char* kBoardId = "Leaderboard01";

void DidLoadLeaderboard(bool, const std::vector<BoardScore>& scores) {
  Log("Received {} scores", scores.size());
  for (const BoardScore& score : scores) Log("{}: {}", score.player, score.value);
}

} // namespace

void Leaderboard::OnStarted() {
  // The callback uses this and may arrive late, so it is wrapped in WhileAlive. DidLoadLeaderboard
  // touches no component and is passed as it is.
  Shared<Platform>().gameServices->SignIn(WhileAlive([this](bool success) { ProcessAuthentication(success); }));
}

void Leaderboard::ProcessAuthentication(bool success) {
  if (!success) return Log("Failed to authenticate");
  Log("Authenticated, checking scores...");
  DoLeaderboard();
}

void Leaderboard::DoLeaderboard() {
  Shared<Platform>().gameServices->LoadScores(kBoardId, DidLoadLeaderboard);
}

void Leaderboard::ShowUI() {
  PostScore(Prefs().GetInt(SharedPreferences::LederBoardScore));
  Shared<Platform>().gameServices->ShowBoard(kBoardId);
  DoLeaderboard();
}

void Leaderboard::PostScore(int score) {
  Log("Reporting score {} on leaderboard {}", score, kBoardId);
  Shared<Platform>().gameServices->ReportScore(kBoardId, score, [](bool reported) {
    Log("{}", reported ? "Reported score successfully" : "Failed to report score");
  });
}

} // namespace zestova
