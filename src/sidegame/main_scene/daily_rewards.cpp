#include "sidegame/main_scene/daily_rewards.h"

#include "services/clock/dates.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/chef_timer.h"
#include "sidegame/state/global_variables.h"

#include <algorithm>

namespace zestova::sidegame {
namespace {

constexpr std::string_view kPopup = "PopUpDailyReward", kDayKey = "LevelReward";
constexpr Vec2 kCardSize{192, 250};

} // namespace

bool DailyRewards::OfferIfDue() {
  const WallClock& clock = Game().clock;
  const bool seenBefore = Prefs().Has(Timer::kLastSeenKey);
  const auto daysAway = (clock.Today() - clock.DayOf(GetDate(Prefs(), Timer::kLastSeenKey))).count();
  Timer::Stamp(Game());
  if (!seenBefore || daysAway < 1) return false;

  const int lastDay = std::max(Prefs().GetInt(kDayKey), 0);
  dayOnOffer_ = daysAway == 1 && lastDay < kLastDay ? lastDay + 1 : 1;
  Prefs().SetInt(kDayKey, dayOnOffer_);
  for (int day = 1; day <= kLastDay; ++day) {
    cards_[day - 1]->SetSprite(day < dayOnOffer_ ? "ui/card-grey" : day == dayOnOffer_ ? "ui/card-gold" : "ui/card");
  }
  Instance<MenuManager>()->ShowPopUpMenu(kPopup);
  return true;
}

void DailyRewards::TakeReward() {
  Start(Globals(Game()).moneyCounter(DailyRewardAmount.at(dayOnOffer_), Instance<MainScene>()->coinsText));
  TakeSixthReward();
}

void DailyRewards::TakeSixthReward() {
  dayOnOffer_ = 0;
  Instance<MenuManager>()->ClosePopUpMenu(kPopup);
}

void AddDailyRewards(Run& run) {
  Popup& popup = AddMenu(run, std::string(kPopup), "Daily reward", 720);
  std::vector<Handle<Image>> cards;
  for (int day = 1; day <= DailyRewards::kLastDay; ++day) {
    const Vec2 at{kCardSize.x * float((day - 1) % 3 - 1), day <= 3 ? 140 : -120};
    Image& card = AddImage(popup.Body(), "ui/card", at, kCardSize);
    AddLabel(card.Self(), fmt::format("Day {}", day), {0, 88}, 30);
    AddImage(card.Self(), fmt::format("store/coins-{}", std::max(day - 1, 1)), {0, 4}, {150, 128});
    AddLabel(card.Self(), std::to_string(DailyRewards::DailyRewardAmount[day]), {0, -80}, 36);
    cards.push_back(card);
  }
  DailyRewards& rewards = run.Canvas().Add<DailyRewards>(std::move(cards));
  run.SetInstance(rewards);
  AddMainButton(popup, "ButtonCollect", "Collect").clicked.Connect(rewards, &DailyRewards::TakeReward);
}

} // namespace zestova::sidegame
