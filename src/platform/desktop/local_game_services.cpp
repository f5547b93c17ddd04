/*
 * Answers as an online service would, from the save and a fixed list of house scores. Callbacks go
 * through the pump, so they come after the request has returned. SignIn sets signedIn_, which
 * decides whether a score is kept and what the later answers report.
 */
#include "platform/desktop/local_game_services.h"

#include "engine/behaviour.h"
#include "platform/pump.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr std::string_view kPlayer = "You";
/// Somebody to overtake, on a board that only one player ever sees.
constexpr std::pair<const char*, int> kHouseChefs[]{
    {"Chef Rosa", 200}, {"Chef Omar", 120}, {"Chef Lin", 50}, {"Chef Theo", 10}};

std::string BestScoreKey(const std::string& board) {
  return "ScoreBoard_" + board;
}

} // namespace

void LocalGameServices::SignIn(std::function<void(bool)> done) {
  signedIn_ = true;
  PlatformPump::Of(run_).Later([done] { done(true); });
}

void LocalGameServices::LoadScores(const std::string& board,
                                   std::function<void(bool, const std::vector<BoardScore>&)> done) {
  PlatformPump::Of(run_).Later([this, board, done] { done(signedIn_, ScoresOf(board)); });
}

void LocalGameServices::ReportScore(const std::string& board, int score, std::function<void(bool)> done) {
  if (signedIn_ && score > run_.Prefs().GetInt(BestScoreKey(board))) run_.Prefs().SetInt(BestScoreKey(board), score);
  // The state is copied now, so a sign-in before the pump runs does not change the answer. It is
  // also true for a score below the best.
  PlatformPump::Of(run_).Later([done, reported = signedIn_] { done(reported); });
}

void LocalGameServices::ShowBoard(const std::string& board) {
  OpenScoreBoard(run_, ScoresOf(board), kPlayer);
}

std::vector<BoardScore> LocalGameServices::ScoresOf(const std::string& board) const {
  std::vector<BoardScore> scores{{std::string(kPlayer), run_.Prefs().GetInt(BestScoreKey(board))}};
  for (const auto& [chef, score] : kHouseChefs) scores.push_back({chef, score});
  // Highest first. The stable sort keeps the player, who was added first, above a chef with an
  // equal score: 50 ranks third, over Chef Lin.
  std::ranges::stable_sort(scores, std::greater(), &BoardScore::value);
  return scores;
}

} // namespace zestova
