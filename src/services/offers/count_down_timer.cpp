/*
 * Runs the countdown of a timed offer and shows it on both the offer's button and its popup.
 * StartGame sets the time and starts the routine, which saves the rest at each step and at the end
 * closes the popup and emits `ended`.
 */
#include "services/offers/count_down_timer.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "services/clock/dates.h"
#include "services/offers/timed_offer_popup.h"

namespace zestova {

std::string OfferTimeText(float seconds) {
  const int whole = int(seconds);
  // From a minute up, minutes are not split into hours: 3725 seconds read "62:05".
  return whole < 60 ? MinutesSeconds(whole) : fmt::format("{}:{:02}", whole / 60, whole % 60);
}

void CountDownTimer::OnCreated() {
  Game().SetInstance(*this);
}

void CountDownTimer::OnApplicationPause(bool paused) {
  const DateTime now = Game().clock.Now();
  // Without an earlier pause the time away is zero, so going into a pause restarts nothing.
  const std::chrono::duration<float> away = now - pausedAt_.value_or(now);
  pausedAt_ = paused ? std::optional(now) : std::nullopt;
  if (timer_ > 0 && away.count() > 0) StartGame(timer_ - away.count());
}

void CountDownTimer::StartGame(float seconds) {
  timer_ = seconds;
  // Two routines at once would both take seconds off the same timer.
  StopRoutines();
  Start(CountDown());
}

Routine CountDownTimer::CountDown() {
  // If the absence outlasted the offer, say 90 left and 100 away, the loop is skipped and the
  // offer ends at once.
  for (timer_ -= 1; timer_ > 0; timer_ -= 1) {
    ShowTime();
    // With its moment, so that the next visit to the map takes off the time in between, and only that.
    Prefs().SetFloat(SharedPreferences::SOcountdown, timer_);
    SetDate(Prefs(), SharedPreferences::ExitTimeCountDown, Game().clock.Now());
    if (timer_ > 1) co_await Seconds(1);
  }
  Prefs().SetFloat(SharedPreferences::SOcountdown, 0);
  parts.popup->ClosePopup();
  ShowTime();
  ended.Emit();
}

void CountDownTimer::ShowTime() {
  parts.buttonTime->Set(OfferTimeText(timer_));
  parts.popupTime->Set(OfferTimeText(timer_));
}

void CountDownTimer::OpenPopup() {
  parts.popup->Self().Show();
}

} // namespace zestova
