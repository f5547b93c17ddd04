/*
 * Checks how the game judges the device's clock against the date a server sends, and how days
 * passing drive the reward calendar and the count of play days. The tests start from a fixed
 * morning, 09:00 on 31 January 2027, and move on from there.
 */
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"
#include "support/loopback_server.h"
#include "support/services_journey.h"

namespace zestova {

namespace {

class ClockCheck : public ServicesJourney {
protected:
  ClockCheck() { SetDate("2027-01-31T09:00:00"); }

  bool Check() {
    GameTimeManager& clock = *Instance<GameTimeManager>();
    clock.CheckTimeWithServer();
    // The answer comes in later frames, so the verdict must not be read before the checking flag
    // has fallen.
    WaitUntil([&] { return !clock.isCheckingTime; });
    return clock.isTimeOk;
  }

  LoopbackServer server;
};

TEST_F(ClockCheck, OnlyAnAnswerWithAnotherDayOrNoDateCountsAgainstTheDevice) {
  // The day is compared and not the hour: 23:59 on the 31st agrees with a device at 09:00, 23:59
  // on the 30th does not. The same wrong day sent with status 503 is no answer, and the device
  // keeps its trust.
  const struct {
    std::string date;
    int status;
    bool trusted;
  } cases[] = {
      {"Sun, 31 Jan 2027 23:59:00 GMT", 200, true},  {"Sat, 30 Jan 2027 23:59:00 GMT", 200, false},
      {"Sat, 30 Jan 2027 23:59:00 GMT", 503, true},  {"", 200, false},
      {"Wed, 31 Feb 2027 09:00:00 GMT", 200, false}, {"Sun, 31 Jan 99999999999999999999 09:00:00 GMT", 200, false},
      {"%n%s" + std::string(4000, '9'), 200, false}};
  config.clockCheckUrl = server.Url("/");
  Begin();
  for (const auto& [date, status, trusted] : cases) {
    server.Serve("/", "hello", status,
                 date.empty() ? LoopbackServer::Headers() : LoopbackServer::Headers{{"Date", date}});
    EXPECT_EQ(Check(), trusted) << status << " " << date.substr(0, 60);
  }
  server.Misbehave("/", LoopbackServer::Trouble::CutsOff);
  EXPECT_TRUE(Check());
}

TEST_F(ClockCheck, NobodyIsAskedOfflineOrUnderTheTestingSwitch) {
  config.clockCheckUrl = server.Serve("/", "no date");
  for (const bool offline : {true, false}) {
    script.online = !offline;
    testingSwitch = !offline;
    Begin();
    EXPECT_TRUE(Check());
    Quit();
  }
  EXPECT_EQ(server.RequestsFor("/"), 0);
}

TEST_F(ClockCheck, TheRewardCalendarAdvancesWrapsAndStartsAgain) {
  // Day 3 claimed today leaves nothing due, claimed yesterday makes day 4 due, and claimed two
  // days ago starts again at 1. Day 7 wraps to 1.
  const struct { int claimedDay, daysAgo, dueDay; } cases[] = {{3, 0, 0}, {3, 1, 4}, {3, 2, 1}, {7, 1, 1}};
  Begin();
  for (const auto& [claimedDay, daysAgo, dueDay] : cases) {
    const DateTime claimed = Now() - std::chrono::days(daysAgo);
    Prefs().SetString("DateForClaimReward", ToIso(claimed));
    Prefs().SetString("DateForNextReward", ToIso(claimed + std::chrono::days(1)));
    Prefs().SetInt("DailyRewardCounter", claimedDay);
    Prefs().SetFlag("CanReciveDailyReward", false);
    Instance<GameTimeManager>()->CalculateDayForReward();
    // The second call must change nothing, or the counter would move on twice in one day.
    Instance<GameTimeManager>()->CalculateDayForReward();
    EXPECT_EQ(Prefs().Flag("CanReciveDailyReward") ? Prefs().GetInt("DailyRewardCounter") : 0, dueDay);
  }
}

TEST_F(ClockCheck, EachLaterDayCountsAsOnePlayDayWhileTheClockIsTrusted) {
  Begin();
  GameTimeManager& clock = *Instance<GameTimeManager>();
  const auto playDaysAfter = [&](int hours) {
    Away(hours * 3600);
    clock.CalculateDayForReward();
    return Prefs().GetInt("AC_playDays");
  };
  EXPECT_EQ(playDaysAfter(0), 0);
  // From 09:00, 14 hours lead to 23:00 on the same day. Two more reach 01:00 and count one day;
  // another two reach 03:00 and add none.
  EXPECT_EQ(playDaysAfter(14), 0);
  EXPECT_EQ(playDaysAfter(2), 1);
  EXPECT_TRUE(Prefs().Flag("CanGiveReturnerReward") && Prefs().Flag("CanStartSOcountdown"));
  EXPECT_EQ(playDaysAfter(2), 1);
  clock.isTimeOk = false;
  EXPECT_EQ(playDaysAfter(48), 1);
}

} // namespace

} // namespace zestova
