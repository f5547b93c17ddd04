/*
 * Builds the reward popup with six day cards and hands them to a DailyRewards component, published
 * as the run's instance.
 */
#include "sidegame/main_scene/daily_rewards.h"

#include "engine/behaviour.h"
#include "sidegame/popups/diner_look.h"

#include <algorithm>

namespace zestova::sidegame {
namespace {

constexpr Vec2 kCardSize{192, 250};

} // namespace

void AddDailyRewards(Run& run) {
  Popup& popup = AddMenu(run, std::string(DailyRewards::kPopup), "Daily reward", 720);
  std::vector<Handle<Image>> cards;
  for (int day = 1; day <= DailyRewards::kLastDay; ++day) {
    // Two rows of three: day 1 is at x = -192 in the upper row, day 5 at x = 0 in the lower one.
    const Vec2 at{kCardSize.x * float((day - 1) % 3 - 1), day <= 3 ? 140 : -120};
    Image& card = AddImage(popup.Body(), "ui/card", at, kCardSize);
    AddLabel(card.Self(), fmt::format("Day {}", day), {0, 88}, 34);
    // Days 1 and 2 share picture 1; from then on the picture is one behind the day, up to 5.
    AddImage(card.Self(), fmt::format("store/coins-{}", std::max(day - 1, 1)), {0, 4}, {150, 128});
    AddLabel(card.Self(), std::to_string(DailyRewards::DailyRewardAmount[day]), {0, -80}, 36);
    // Pushed in day order, because DailyRewards looks up a day's card at day - 1.
    cards.push_back(card);
  }
  DailyRewards& rewards = run.Canvas().Add<DailyRewards>(std::move(cards));
  run.SetInstance(rewards);
  AddMainButton(popup, "ButtonCollect", "Collect").clicked.Connect(rewards, &DailyRewards::TakeReward);
}

} // namespace zestova::sidegame
