/*
 * Lays out the score board: a card with a podium and a caption on the left, and a row for each
 * score on the right. The list's order is taken as the ranking, so the caller has to sort it
 * first.
 */
#include "platform/desktop/local_game_services.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "platform/desktop/sheet.h"

namespace zestova {

namespace {

constexpr Vec2 kSheetSize{820, 520};
constexpr Vec2 kCardAt{-240, -14}, kCardSize{250, 370}, kPodiumAt{-240, 60}, kPodiumSize{170, 170};
constexpr Vec2 kCaptionAt{-240, -108}, kCaptionBox{200, 110};
constexpr Vec2 kFirstRowAt{130, 134}, kRowSize{460, 66};
// Five rows stand at y = 134, 60, -14, -88 and -162. The player's own row is 80 high and the
// others 66, so a step of 74 still leaves a gap of 1 beside it.
constexpr float kRowStep = 74;
constexpr Vec2 kRankAt{-190, 0}, kRankSize{52, 52}, kPlayerAt{-50, 0}, kPlayerBox{200, 0};
constexpr Vec2 kScoreAt{110, 0}, kScoreBox{110, 0}, kStarAt{194, 1}, kStarSize{42, 42};

void AddRow(Object& body, int place, const BoardScore& score, bool own) {
  Object& row = AddImage(body, own ? "ui/card-gold" : "ui/well", kFirstRowAt - Vec2(0, kRowStep * float(place)),
                         kRowSize + (own ? 14.f : 0.f))
                    .Self();
  // place counts from 0, while the row's name and the number shown count from 1.
  row.name = Key("Place", place + 1);
  AddImage(row, place == 0 ? "ui/round-gold" : "ui/round-blue", kRankAt, kRankSize);
  AddLabel(row, std::to_string(place + 1), kRankAt + Vec2(0, 2), 24);
  // Picks the function itself, so AddLabel and AddNote must keep the same signature.
  Text& player = (own ? AddLabel : AddNote)(row, score.player, kPlayerAt, 28, kPlayerBox);
  player.Self().name = "Player";
  player.style.align = Align::Left;
  AddLabel(row, std::to_string(score.value), kScoreAt, 30, kScoreBox).style.align = Align::Right;
  AddImage(row, "ui/star", kStarAt, kStarSize);
}

} // namespace

void OpenScoreBoard(Run& run, const std::vector<BoardScore>& scores, std::string_view ownName) {
  Object& body = OpenSheet(run, "ScoreBoard", {.title = "Leaderboard", .size = kSheetSize}).Body();
  AddImage(body, "ui/card", kCardAt, kCardSize);
  // A single number makes a square, here 230 on each side.
  AddImage(body, "ui/rays", kPodiumAt, Vec2(kCardSize.x - 20));
  AddImage(body, "ui/podium", kPodiumAt, kPodiumSize);
  AddLabel(body, "Three-star wins, against the house chefs", kCaptionAt, 24, kCaptionBox);
  for (int place = 0; place < std::ssize(scores); ++place)
    AddRow(body, place, scores[place], scores[place].player == ownName);
}

} // namespace zestova
