/*
 * Schedules two reminders on demand: a plain one after a fixed 15 hours, and one for the daily
 * reward. The second compares today with the reward's date and then looks at whether a reward is
 * waiting to be collected.
 */
#include "services/notifications/my_local_notifications.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "platform/platform.h"
#include "services/clock/dates.h"

namespace zestova {

namespace {

unsigned DayOfMonth(std::chrono::local_days day) {
  return unsigned(std::chrono::year_month_day(day).day());
}

} // namespace

void MyLocalNotifications::SetDailyLocalNotif() {
  Shared<Platform>().notifications->Schedule({.delay = std::chrono::hours(15), .smallIconColor = {0, 0, 0.7f, 0.4f}});
}

void MyLocalNotifications::SetDailyRewardNotif() {
  const WallClock& clock = Game().clock;
  const DateTime next = GetDate(Prefs(), SharedPreferences::DateForNextReward);
  // Both are taken as local days, so the change comes at the player's own midnight.
  const unsigned today = DayOfMonth(clock.Today()), rewardDay = DayOfMonth(clock.DayOf(next));
  Log("Current day is :{}Next reward day is : {}", today, rewardDay);
  const bool rewardWaits = Prefs().Flag(SharedPreferences::CanReciveDailyReward);
  Notifications& notifications = *Shared<Platform>().notifications;

  if (today == rewardDay) {
    // On the reward's day there is something to remind of only while the reward is uncollected.
    if (!rewardWaits) return;
    Log("Setting Daily Reward Notif if user didnt get the daily reward for time span of 50 sec");
    notifications.Schedule({.delay = std::chrono::minutes(20),
                            .message = "Some ingredients in your kitchen are getting stale! It’s time to restock!",
                            .smallIconColor = {0, 0.2f, 0, 0.02f}});
    return;
  }
  Log("Day for reward ");
  // On other days the rule is reversed: a reward that already waits needs no notice of the next
  // one.
  if (rewardWaits) return;
  // A date already past gives a delay of zero instead of a negative one.
  const std::chrono::seconds delay = std::max(next - clock.Now(), std::chrono::seconds(0));
  Log("Setting Daily Reward Notif for : {}", HoursMinutesSeconds(delay.count()));
  notifications.Schedule(
      {.delay = delay,
       .message = "Get back to collect your special daily reward! This will help you get closer to your top chef dream",
       .smallIconColor = {0, 1, 0, 0.05f}});
}

} // namespace zestova
