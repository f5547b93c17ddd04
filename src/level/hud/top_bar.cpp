/*
 * Shows the main target's score against its goal, the customers to come and the stars earned so
 * far. `OnStarted` reads the goal and the star scores once; from then on `OnFrame` rewrites the
 * texts, while the three methods that fill the bar pass their amounts to `Step`, which moves the
 * progress bar and then rechecks the stars. The bar is a running sum of steps and not the score
 * itself, so `CheckForStarsStatus` fills it outright once the score reaches the goal.
 */
#include "level/hud/top_bar.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "level/hud/target_icons.h"
#include "level/popups/pause_manager.h"
#include "level/targets.h"

#include <algorithm>

namespace zestova {

namespace {

constexpr std::string_view kCoinsGuard = "DontCallItTwiceForCoins", kLikesGuard = "DontCallItTwiceForLikes",
                           kDishesGuard = "DontCallItTwiceForDishes";
constexpr std::array kStarFills{0.34f, 0.68f, 1.f};
/// Coins move the progress bar in every kind of level, so it could fill up with the target still unmet.
constexpr float kMostFillBeforeTarget = 0.8f;

} // namespace

void TopBar::OnStarted() {
  Game().SetInstance(*this);
  parts.starFillBar->SetFill(0);
  parts.FillingBar->SetFill(0);
  ChooseIcons();

  const GameData& level = Shared<GameData>();
  const TargetHandler& targets = Shared<TargetHandler>();
  starScores_ = level.StarsScore;
  goal_ = level.MainTarget == "likes" ? targets.likes : level.MainTarget == "dishes" ? targets.dishes : targets.coins;
}

void TopBar::ChooseIcons() {
  const std::string_view mainIcon = TargetIcon(Shared<GameData>().MainTarget);
  if (!mainIcon.empty()) parts.m_TargetIcon->SetSprite(mainIcon);

  const TargetHandler& targets = Shared<TargetHandler>();
  auto slot = parts.conditionIcons.begin();
  for (const auto& [target, kind] : {std::pair(targets.nlc, "nlc"), {targets.trash, "trash"}, {targets.burn, "burn"}}) {
    // The slot moves on only for a condition that is set, so the icons stay packed from the left:
    // with just trash and burn set, they take slots 0 and 1.
    if (target == TargetHandler::kNone) continue;
    Image& icon = **slot++;
    icon.SetSprite(TargetIcon(kind));
    icon.Self().Show();
  }
}

void TopBar::OnFrame() {
  const int score = MainTargetScore(Game());
  if (goal_ != TargetHandler::kNone) parts.targetTxt->Set(fmt::format("{}/{}", score, goal_));
  parts.customerTxt->Set(Prefs().GetInt(SharedPreferences::NoOfRemainingCustomers, 1));
}

void TopBar::FillCoinsBar(int amount) {
  Step(kCoinsGuard, Shared<TargetHandler>().coins, amount);
}

void TopBar::FillDishesBar() {
  Step(kDishesGuard, Shared<TargetHandler>().dishes, 1);
}

void TopBar::FillLikesBar() {
  Step(kLikesGuard, Shared<TargetHandler>().likes, 1);
}

// Lets one step of each kind through per frame: a second call finds the flag set until
// `ClearGuards` resets it at the frame's end, and only rechecks the stars. With a target of 20
// dishes, a step adds 1/20 = 0.05.
void TopBar::Step(std::string_view guard, int target, int amount) {
  if (!Prefs().Flag(guard) && target != TargetHandler::kNone) {
    Prefs().SetFlag(guard, true);
    const float fill = parts.FillingBar->FillAmount() + float(amount) / float(std::max(target, 1));
    const bool coinsAreTheTarget = Shared<GameData>().MainTarget == "coins";
    parts.FillingBar->SetFill(coinsAreTheTarget ? fill : std::min(fill, kMostFillBeforeTarget));
    PunchScale(parts.m_TargetIcon->Self(), Vec2(0.15f), 0.4f);
    Start(ClearGuards());
  }
  CheckForStarsStatus();
}

Routine TopBar::ClearGuards() {
  co_await EndOfFrame();
  for (const std::string_view guard : {kCoinsGuard, kLikesGuard, kDishesGuard}) Prefs().SetFlag(guard, false);
}

void TopBar::CheckForStarsStatus() {
  const int score = MainTargetScore(Game());
  if (score >= goal_) parts.FillingBar->SetFill(1);

  // Counts down from the highest star, so the scores must be in rising order. With 100, 200 and
  // 300, a score of 250 stops at two stars: the fill is 0.68 and the second star gets the punch.
  int stars = 3;
  while (stars > 0 && score < starScores_[stars - 1]) --stars;
  if (stars == 0) return;

  parts.starFillBar->SetFill(kStarFills[stars - 1]);
  for (int star = 0; star < stars; ++star) parts.stars[star]->SetSprite("ui/star");
  PunchScale(parts.stars[stars - 1]->Self(), Vec2(0.5f), 1);
}

void TopBar::SetFillBarForDebugWin() {
  parts.FillingBar->SetFill(1);
}

void TopBar::PauseBtnPressed() {
  PlayClick(*this);
  Instance<PauseManager>()->PauseGame();
}

} // namespace zestova
