/*
 * Builds the rows of the challenge list and the popup that shows a collected reward. Both
 * functions create the widgets first and then add the component that works on them, handing it the
 * handles. The state of a row is not set here but by ChallengeConfig, as soon as it is created.
 */
#include "menus/challenges/challenge_config.h"

#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/challenges/challenge_table.h"
#include "menus/challenges/reward_challenge_popup.h"
#include "menus/widgets/row_list.h"

namespace zestova {
namespace {

constexpr float kRowHeight = 138, kTextLeft = -366, kPrizePitch = 66;
constexpr Vec2 kIconAt{-436, 0}, kBarAt{-166, -39}, kBarSize{400, 34}, kTimeAt{84, 0}, kPrizesAt{228, 2};
constexpr Vec2 kButtonAt{414, 0}, kButtonSize{160, 72};
constexpr Vec2 kRewardPanelSize{780, 520}, kCardsAt{0, -28};

void AddPrizes(Object& row, const ChallengeReward& reward) {
  std::vector<std::pair<const char*, std::string>> prizes;
  if (reward.gems > 0) prizes.emplace_back("ui/gem", std::to_string(reward.gems));
  if (reward.boosters > 0) prizes.emplace_back("rewards/boosters", std::to_string(reward.boosters));
  if (reward.lifeHours > 0) prizes.emplace_back("ui/heart-infinite", fmt::format("{}h", reward.lifeHours));

  // The well is always wide enough for three prizes, 3 * 66 + 8 = 206, so that it looks the same
  // in every row.
  Object& well = AddImage(row, "ui/well", kPrizesAt, {3 * kPrizePitch + 8, 100}).Self();
  // Centres the prizes that there are: three stand at -66, 0 and 66, two at -33 and 33, and a
  // single one at 0.
  float x = -kPrizePitch * float(prizes.size() - 1) / 2;
  for (const auto& [icon, amount] : prizes) {
    AddImage(well, icon, {x, 14}, Vec2(54));
    AddLabel(well, amount, {x, -27}, 24, {kPrizePitch - 4, 0});
    x += kPrizePitch;
  }
}

} // namespace

ChallengeConfig& AddChallengeRow(ScrollView& list, const DailyChallengeSystem::Challenges& challenge,
                                 const ChallengeReward& reward) {
  Object& row = AddRow(list, Key("Challenge", challenge.number), kRowHeight);
  AddImage(row, "ui/card-purple", kIconAt, Vec2(114));
  // PrefId serves as the type of the challenge here and must be from 1 to 15, while the row's name
  // comes from its number.
  AddImage(row, KindOfChallenge(challenge.PrefId).icon, kIconAt + Vec2(0, 2), Vec2(74));
  AddImage(row, "rewards/stopwatch", kTimeAt);
  AddPrizes(row, reward);

  ChallengeConfig::Parts parts;
  parts.titleTxt = AddRowTitle(row, {kTextLeft, 42}, kBarSize.x);
  parts.descpTxt = AddRowNote(row, {kTextLeft, 3}, 24, {kBarSize.x, 48});
  parts.progressFiller = AddBar(row, "Progress", kBarAt, kBarSize);
  parts.progressTxt = AddLabel(*parts.progressFiller->Self().Parent(), "", {0, 2}, 23);
  parts.timetxt = AddNote(row, "", kTimeAt + Vec2(14, 1), 22, {});
  parts.timetxt->style.align = Align::Right;
  // Both buttons take the same place. ChallengeConfig shows Accept until the challenge is accepted
  // and Collect from then on.
  parts.acceptChalBtn = AddButton(row, "Accept", "Accept", kButtonAt, Hue::Blue, kButtonSize);
  parts.collectBtn = AddButton(row, "Collect", "Collect", kButtonAt, Hue::Green, kButtonSize);
  // Comes last because the component refreshes itself on creation and writes through every handle
  // in parts.
  return row.Add<ChallengeConfig>(parts, challenge);
}

// The popup hangs on the window's object and starts hidden. It has no close button, so OK is the
// button given here for leaving it.
RewardChallengePopup& AddRewardChallengePopup(Object& window) {
  Object& root = window.AddChild("RewardChallengePopup").Hide();
  Popup& popup = AddPopupFrame(root, {.title = "Well Done!", .size = kRewardPanelSize, .hasCloseButton = false});
  Object& body = popup.Body();
  AddCelebration(body, kCardsAt, 400);
  Object& plate = AddImage(body, "ui/plate-teal", {0, 146}, {460, 62}).Self();
  Object& cards = body.AddChild("Prizes", kCardsAt);
  auto& reward = root.Add<RewardChallengePopup>(
      RewardChallengePopup::Parts{popup, AddLabel(plate, "", {0, 4}, 30, {410, 0}), AddPrizeCard(cards, Prize::Gems),
                                  AddPrizeCard(cards, Prize::Boosters), AddPrizeCard(cards, Prize::Lives)});
  AddButton(body, "OK", "OK", {0, -226}).clicked.Connect(reward, &RewardChallengePopup::OkBtnPressed);
  return reward;
}

} // namespace zestova
