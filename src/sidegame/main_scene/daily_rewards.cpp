/*
 * Compares today's date with the stored last visit, picks the reward day and colours the cards
 * before showing the popup. OfferIfDue leaves that day in dayOnOffer_, where TakeReward finds the
 * amount to pay.
 */
#include "sidegame/main_scene/daily_rewards.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "services/clock/dates.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/chef_timer.h"
#include "sidegame/state/global_variables.h"

#include <algorithm>

namespace zestova::sidegame {
namespace {

constexpr std::string_view kDayKey = "LevelReward";

} // namespace

bool DailyRewards::OfferIfDue() {
  const WallClock& clock = Game().clock;
  const bool seenBefore = Prefs().Has(Timer::kLastSeenKey);
  // Worked out before Timer::Stamp runs; keep this order, as the gap is measured from the previous
  // visit.
  const auto daysAway = (clock.Today() - clock.DayOf(GetDate(Prefs(), Timer::kLastSeenKey))).count();
  Timer::Stamp(Game());
  if (!seenBefore || daysAway < 1) return false;

  const int lastDay = std::max(Prefs().GetInt(kDayKey), 0);
  // With day 3 stored, a gap of one day offers day 4 and a gap of two offers day 1. After day 6
  // the row starts again at 1.
  dayOnOffer_ = daysAway == 1 && lastDay < kLastDay ? lastDay + 1 : 1;
  Prefs().SetInt(kDayKey, dayOnOffer_);
  for (int day = 1; day <= kLastDay; ++day) {
    cards_[day - 1]->SetSprite(day < dayOnOffer_ ? "ui/card-grey" : day == dayOnOffer_ ? "ui/card-gold" : "ui/card");
  }
  Instance<MenuManager>()->ShowPopUpMenu(kPopup);
  return true;
}

void DailyRewards::TakeReward() {
  // Must come before TakeSixthReward, which resets the day to 0, where the table holds 0 coins.
  Start(Globals(Game()).moneyCounter(DailyRewardAmount.at(dayOnOffer_), Instance<MainScene>()->coinsText));
  TakeSixthReward();
}

void DailyRewards::TakeSixthReward() {
  dayOnOffer_ = 0;
  Instance<MenuManager>()->ClosePopUpMenu(kPopup);
}

} // namespace zestova::sidegame
