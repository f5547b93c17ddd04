/*
 * Decides whether the device's date can be believed, and moves the daily reward and play day on
 * when it can. CheckTimeWithServer starts AskServer as a routine, which leaves its verdict in
 * isTimeOk. CalculateDayForReward reads that verdict without waiting, so a call before the first
 * check has ended changes nothing.
 */
#include "services/clock/game_time_manager.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/clock/dates.h"

namespace zestova {

namespace {
constexpr int kTimeoutSeconds = 5;
constexpr int kDaysInRewardCalendar = 7;

/// Only the calendar day is compared. A failed request proves nothing against the device.
bool AgreesWithServer(const WallClock& clock, DateTime systemTime, const HttpReply& reply) {
  if (!reply.Ok()) {
    Log("Errore accure: {}", reply.error);
    return true;
  }
  // A reply that succeeds but has no readable date falls back to kMinimumDate, so it counts as a
  // disagreement, unlike a failed request.
  const auto header = reply.headers.find("date");
  const DateTime serverTime =
      header == reply.headers.end() ? kMinimumDate : ParseHttpDate(header->second).value_or(kMinimumDate);
  if (clock.DayOf(systemTime) != clock.DayOf(serverTime)) {
    Log("System time is not correct set you current time to : {}this is system time: {}", ToIso(serverTime),
        ToIso(systemTime));
    return false;
  }
  Log("Time is looking good.");
  return true;
}

} // namespace

void GameTimeManager::OnCreated() {
  testing = Shared<Platform>().testing;
  CheckTimeWithServer();
}

DateTime GameTimeManager::GetLocalTime() const {
  return Game().clock.Now();
}

void GameTimeManager::CheckTimeWithServer() {
  // Ends a check still under way, so that an older reply cannot overwrite the result of the newer
  // one.
  Stop(check_);
  // Set before the routine starts, because AskServer clears it when it ends. In testing or offline
  // there is nothing to ask, and the date is accepted.
  isCheckingTime = !testing && Shared<Platform>().reachability->IsOnline();
  if (isCheckingTime) {
    check_ = Start(AskServer());
  } else {
    isTimeOk = true;
  }
}

Routine GameTimeManager::AskServer() {
  // Taken before the request, so time spent waiting for the reply does not shift the moment that
  // is compared.
  const DateTime systemTime = GetLocalTime();
  const Platform& platform = Shared<Platform>();
  const Download page = platform.http->Get(platform.config.clockCheckUrl, kTimeoutSeconds);
  if (!page->done) co_await Until([&] { return page->done; });
  isTimeOk = AgreesWithServer(Game().clock, systemTime, *page);
  isCheckingTime = false;
}

void GameTimeManager::CalculateDayForReward() {
  if (!isTimeOk) return;
  AdvanceDailyReward();
  AdvancePlayDay();
}

void GameTimeManager::AdvanceDailyReward() {
  // A reward not yet collected stays as it is: the counter waits until the flag is cleared.
  if (Prefs().Flag(SharedPreferences::CanReciveDailyReward)) return;
  const WallClock& clock = Game().clock;
  const bool isNextDay = clock.Today() == clock.DayOf(GetDate(Prefs(), SharedPreferences::DateForNextReward));
  const bool claimedToday = clock.Today() == clock.DayOf(GetDate(Prefs(), SharedPreferences::DateForClaimReward));
  if (!isNextDay && claimedToday) return;
  const int day = Prefs().GetInt(SharedPreferences::DailyRewardCounter);
  Prefs().SetFlag(SharedPreferences::CanReciveDailyReward, true);
  // Coming back on the expected day moves day 3 to day 4. After day 7, or when the expected day
  // was missed, the calendar starts again at 1.
  Prefs().SetInt(SharedPreferences::DailyRewardCounter, isNextDay && day < kDaysInRewardCalendar ? day + 1 : 1);
}

void GameTimeManager::AdvancePlayDay() {
  const WallClock& clock = Game().clock;
  const auto nextPlayDay = clock.DayOf(GetDate(Prefs(), SharedPreferences::NextPlayDayDate));
  // On the very first run both dates are missing and so equal: the dates are stored, but no return
  // is counted.
  if (clock.DayOf(GetDate(Prefs(), SharedPreferences::CurrentPlayDayDate)) == nextPlayDay) {
    Log("coming here testing");
  } else {
    // Played on the 3rd, the next play day is the 4th. Another visit on the 3rd stops here; a
    // visit on the 6th adds one play day, however many were skipped, and stores the 6th and 7th.
    if (clock.Today() < nextPlayDay) return;
    Log("User has returned here to play");
    Prefs().Add(SharedPreferences::AC_playDays, 1);
    Prefs().SetFlag(SharedPreferences::CanGiveReturnerReward, true);
    Prefs().SetFlag(SharedPreferences::CanStartSOcountdown, true);
  }
  SetDate(Prefs(), SharedPreferences::CurrentPlayDayDate, clock.Now());
  SetDate(Prefs(), SharedPreferences::NextPlayDayDate, clock.Now() + std::chrono::days(1));
}

} // namespace zestova
