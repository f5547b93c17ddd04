/*
 * Runs the daily reward popup from the saved day counter and the saved flag that says a reward is
 * due. Opening it loads the day and draws the calendar; a claim pays out, stores the claim dates,
 * clears the flag and redraws. The close button stays hidden from opening until the congratulation
 * has played when a reward is due. Special offers run beside this: a purchase is started, and a
 * routine waits for its saved flag before switching the button off.
 */
#include "menus/rewards/daily_reward_system.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/motion/animator.h"
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"
#include "services/notifications/my_local_notifications.h"
#include "services/purchases/iap_handler.h"
#include "services/purchases/products.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

struct Offer {
  int product;
  std::string_view purchased, fallbackPrice;
};

// Indexed like parts.offerBtns.
constexpr std::array<Offer, 2> kOffers{{{product::kSpecialOffer1, keys::SpecialOffer1Purchased, "39.99$"},
                                        {product::kSpecialOffer2, keys::SpecialOffer2Purchased, "49.99$"}}};

} // namespace

bool DailyRewardSystem::IsDue() const {
  return Prefs().Flag(keys::CanReciveDailyReward);
}

void DailyRewardSystem::OnEnabled() {
  // Keeps the day a valid index into the rewards: a stored 0 becomes day 1 and a stored 9 becomes
  // day 7.
  dayCount_ = std::clamp(Prefs().GetInt(keys::DailyRewardCounter), 1, int(kDailyRewards.size()));
  Log("Day count is: {}", dayCount_);
  ShowCalendar();
  parts.popup->closeButton->Self().Show(!IsDue());
  parts.warningBtn->Self().Show(!Instance<GameTimeManager>()->isTimeOk);
  for (std::size_t offer = 0; offer < kOffers.size(); ++offer) {
    parts.offerBtns[offer]->label->Set(CachedPrice(Prefs(), kOffers[offer].product, kOffers[offer].fallbackPrice));
  }
  DisableSpecialOfferBtns();
}

void DailyRewardSystem::ShowCalendar() {
  const bool due = IsDue();
  for (int day = 1; day <= std::ssize(parts.days); ++day) {
    // On day 3 with the reward still due, days 1 and 2 are ticked and day 3 is marked as due. Once
    // it is claimed, day 3 is ticked too and nothing is marked as due.
    parts.days[day - 1].claimedMark->Show(day < dayCount_ || (day == dayCount_ && !due));
    parts.days[day - 1].dueMark->Show(day == dayCount_ && due);
  }
  parts.claimNow->SetInteractable(due);
}

void DailyRewardSystem::OnFrame() {
  if (IsDue()) PunchScale(*parts.days[dayCount_ - 1].tile, Vec2(0.2f), 2);
}

void DailyRewardSystem::ClamButtonPressed(int day) {
  // Both the tiles and the claim button end up here. Since paying out clears the due flag, a
  // further click on the same day pays nothing.
  if (IsDue() && day == dayCount_) GiveRewardOfTheDay(day);
}

void DailyRewardSystem::GiveRewardOfTheDay(int day) {
  const DailyReward& reward = kDailyRewards.at(day - 1);
  if (reward.gems > 0) {
    AddGems(reward.gems);
    PunchScale(*parts.gemPopImage, Vec2(1), 1);
  }
  if (reward.coins > 0) {
    AddCoins(reward.coins);
    PunchScale(*parts.coinPopimage, Vec2(1), 1);
  }
  PlaySfx(*this, Sound::RewardCollect);

  // Read once, so that the two stored dates lie exactly one day apart.
  const DateTime now = Game().clock.Now();
  SetDate(Prefs(), keys::DateForClaimReward, now);
  SetDate(Prefs(), keys::DateForNextReward, now + std::chrono::days(1));
  // Has to come before ShowCalendar, which reads this flag to tick the day and disable the claim
  // button. dayCount_ stays on the claimed day.
  Prefs().SetFlag(keys::CanReciveDailyReward, false);
  SetNotification();
  ShowCalendar();
  Start(Congratulate());
}

void DailyRewardSystem::SetNotification() {
  Instance<MyLocalNotifications>()->SetNotif();
}

Routine DailyRewardSystem::Congratulate() {
  parts.congText->Self().Show();
  co_await Seconds(2);
  parts.congText->Play("CloseRewardLife");
  // Lets the closing motion finish before the banner is hidden.
  co_await Seconds(0.5f);
  parts.congText->Self().Hide();
  // Only now, about 2.5 seconds after the claim, can the player close the popup.
  parts.popup->closeButton->Self().Show();
}

void DailyRewardSystem::AddCoins(int coins) {
  Prefs().Add(keys::coinsCount, coins);
}

void DailyRewardSystem::AddGems(int gems) {
  Prefs().Add(keys::diamondsCount, gems);
}

void DailyRewardSystem::AddBooter(int booster, int amount) {
  Prefs().Add(keys::BoosterCount.at(booster), amount);
}

void DailyRewardSystem::BuySpecialOffer(int offer) {
  Instance<IapHandler>()->BuyItems(kOffers[offer].product);
  Start(AwaitPurchase(offer));
}

Routine DailyRewardSystem::AwaitPurchase(int offer) {
  // The purchase is noticed through its saved flag. Capturing by reference works across the wait
  // because `offer` lives in the coroutine's own frame.
  co_await Until([&] { return Prefs().Flag(kOffers[offer].purchased); });
  DisableSpecialOfferBtns();
}

void DailyRewardSystem::DisableSpecialOfferBtns() {
  for (std::size_t offer = 0; offer < kOffers.size(); ++offer) {
    // Buttons are only ever switched off here, so calling this repeatedly does no harm.
    if (Prefs().Flag(kOffers[offer].purchased)) parts.offerBtns[offer]->SetInteractable(false);
  }
}

void DailyRewardSystem::OpenDailyRewardInfo() {
  PlayClick(*this);
  parts.dailyRewardInfo->Self().Show();
}

void DailyRewardSystem::CloseDailyRewardInfo() {
  PlayClick(*this);
  parts.dailyRewardInfo->CloseAndHide();
}

void DailyRewardSystem::OnCloseBtnPressed() {
  PlayClick(*this);
  parts.popup->CloseAndHide();
}

} // namespace zestova
