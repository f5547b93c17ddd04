#include "platform/desktop/local_game_services.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "platform/desktop/sheet.h"
#include "platform/pump.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr int kPlaces = 5;
constexpr const char* kPlayer = "Chef";

constexpr Vec2 kSheetSize{820, 520};
constexpr Vec2 kCardAt{-240, -14}, kCardSize{250, 370}, kPodiumAt{-240, 44}, kPodiumSize{130, 130};
constexpr Vec2 kCaptionAt{-240, -112}, kCaptionBox{200, 80};
constexpr Vec2 kFirstRowAt{130, 134}, kRowSize{460, 66};
constexpr float kRowStep = 74;
constexpr Vec2 kRankAt{-190, 0}, kRankSize{52, 52}, kPlayerAt{-80, 0}, kScoreAt{130, 0}, kScoreBox{170, 0};

std::string PlaceKey(const std::string& board, int place) {
  return Key("ScoreBoard_" + board + "_", place);
}

void AddRow(Object& body, int place, const BoardScore* score) {
  Object& row = AddImage(body, "ui/well", kFirstRowAt - Vec2(0, kRowStep * float(place)), kRowSize).Self();
  AddImage(row, !score ? "ui/round-grey" : place == 0 ? "ui/round-gold" : "ui/round-blue", kRankAt, kRankSize);
  AddLabel(row, std::to_string(place + 1), kRankAt, 24);
  AddNote(row, score ? score->player : "-", kPlayerAt, 26);
  if (score) AddLabel(row, std::to_string(score->value), kScoreAt, 30, kScoreBox).style.align = Align::Right;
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
  if (signedIn_) {
    std::vector<BoardScore> scores = ScoresOf(board);
    scores.push_back({kPlayer, score});
    std::ranges::sort(scores, std::greater(), &BoardScore::value);
    for (int place = 0; place < std::min(kPlaces, int(scores.size())); ++place) {
      run_.Prefs().SetInt(PlaceKey(board, place), scores[place].value);
    }
  }
  PlatformPump::Of(run_).Later([done, reported = signedIn_] { done(reported); });
}

void LocalGameServices::ShowBoard(const std::string& board) {
  const std::vector<BoardScore> scores = ScoresOf(board);
  Object& body = OpenSheet(run_, "ScoreBoard", {.title = "Leaderboard", .size = kSheetSize}).Body();
  AddImage(body, "ui/card", kCardAt, kCardSize);
  AddImage(body, "ui/podium", kPodiumAt, kPodiumSize);
  AddLabel(body, scores.empty() ? "No scores yet" : "Best scores on this computer", kCaptionAt, 24, kCaptionBox);
  for (int place = 0; place < kPlaces; ++place)
    AddRow(body, place, place < int(scores.size()) ? &scores[place] : nullptr);
}

std::vector<BoardScore> LocalGameServices::ScoresOf(const std::string& board) const {
  std::vector<BoardScore> scores;
  for (int place = 0; place < kPlaces && run_.Prefs().Has(PlaceKey(board, place)); ++place) {
    scores.push_back({kPlayer, run_.Prefs().GetInt(PlaceKey(board, place))});
  }
  return scores;
}

} // namespace zestova
