/*
 * Builds the welcome-back popup with the chef on the left and the prizes on the right, and
 * registers it as a template.
 */
#include "menus/rewards/returner_reward.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/screens.h"

namespace zestova {
namespace {

// The note and the OK button reuse this x to line up with the cards.
constexpr Vec2 kPanelSize{860, 520}, kCardsAt{140, -30};
constexpr Vec2 kChefAt{-240, -38}, kChefSize{320, 370};

void BuildReturnerReward(Object& root) {
  Popup& popup = AddPopupFrame(root, {.title = "Welcome Back!", .size = kPanelSize, .hasCloseButton = false});
  Object& body = popup.Body();
  AddCelebration(body, kCardsAt, 400);
  AddImage(body, "chef/welcome", kChefAt, kChefSize);
  AddNote(body, "We missed you, Chef!\nHere is a little gift.", {kCardsAt.x, 140}, 28, {440, 80});
  Object& cards = body.AddChild("Prizes", kCardsAt);
  // Built in its own statement because the order in which call arguments are evaluated is
  // unspecified; this way the lives card is added before the gems card.
  const PrizeCard lives = AddPrizeCard(cards, Prize::Lives);
  auto& reward = root.Add<ReturnerReward>(popup, lives, AddPrizeCard(cards, Prize::Gems));
  AddButton(body, "OK", "OK", {kCardsAt.x, -226}).clicked.Connect(reward, &ReturnerReward::OkBtnPressed);
}

} // namespace

void RegisterReturnerReward(Run& run) {
  run.Templates().Register("ReturnerRewardPopup", BuildReturnerReward);
}

} // namespace zestova
