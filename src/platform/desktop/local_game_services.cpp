#include "platform/desktop/local_game_services.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "platform/desktop/sheet.h"
#include "platform/pump.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr std::string_view kPlayer = "You";
/// Somebody to overtake, on a board that only one player ever sees.
constexpr std::pair<const char*, int> kHouseChefs[]{
    {"Chef Rosa", 200}, {"Chef Omar", 120}, {"Chef Lin", 50}, {"Chef Theo", 10}};

constexpr Vec2 kSheetSize{820, 520};
constexpr Vec2 kCardAt{-240, -14}, kCardSize{250, 370}, kPodiumAt{-240, 60}, kPodiumSize{170, 170};
constexpr Vec2 kCaptionAt{-240, -108}, kCaptionBox{200, 110};
constexpr Vec2 kFirstRowAt{130, 134}, kRowSize{460, 66};
constexpr float kRowStep = 74;
constexpr Vec2 kRankAt{-190, 0}, kRankSize{52, 52}, kPlayerAt{-50, 0}, kPlayerBox{200, 0};
constexpr Vec2 kScoreAt{110, 0}, kScoreBox{110, 0}, kStarAt{194, 1}, kStarSize{42, 42};

std::string BestScoreKey(const std::string& board) {
  return "ScoreBoard_" + board;
}

void AddRow(Object& body, int place, const BoardScore& score) {
  const bool own = score.player == kPlayer;
  Object& row = AddImage(body, own ? "ui/card-gold" : "ui/well", kFirstRowAt - Vec2(0, kRowStep * float(place)),
                         kRowSize + (own ? 14.f : 0.f))
                    .Self();
  row.name = Key("Place", place + 1);
  AddImage(row, place == 0 ? "ui/round-gold" : "ui/round-blue", kRankAt, kRankSize);
  AddLabel(row, std::to_string(place + 1), kRankAt + Vec2(0, 2), 24);
  Text& player = (own ? AddLabel : AddNote)(row, score.player, kPlayerAt, 28, kPlayerBox);
  player.Self().name = "Player";
  player.style.align = Align::Left;
  AddLabel(row, std::to_string(score.value), kScoreAt, 30, kScoreBox).style.align = Align::Right;
  AddImage(row, "ui/star", kStarAt, kStarSize);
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
  PlatformPump::Of(run_).Later([done, reported = signedIn_] { done(reported); });
}

void LocalGameServices::ShowBoard(const std::string& board) {
  const std::vector<BoardScore> scores = ScoresOf(board);
  Object& body = OpenSheet(run_, "ScoreBoard", {.title = "Leaderboard", .size = kSheetSize}).Body();
  AddImage(body, "ui/card", kCardAt, kCardSize);
  AddImage(body, "ui/rays", kPodiumAt, Vec2(kCardSize.x - 20));
  AddImage(body, "ui/podium", kPodiumAt, kPodiumSize);
  AddLabel(body, "Three-star wins, against the house chefs", kCaptionAt, 24, kCaptionBox);
  for (int place = 0; place < std::ssize(scores); ++place) AddRow(body, place, scores[place]);
}

std::vector<BoardScore> LocalGameServices::ScoresOf(const std::string& board) const {
  std::vector<BoardScore> scores{{std::string(kPlayer), run_.Prefs().GetInt(BestScoreKey(board))}};
  for (const auto& [chef, score] : kHouseChefs) scores.push_back({chef, score});
  std::ranges::stable_sort(scores, std::greater(), &BoardScore::value);
  return scores;
}

} // namespace zestova
