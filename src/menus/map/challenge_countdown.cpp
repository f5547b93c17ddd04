/*
 * Shows or hides the challenge button each frame and writes the time left on it. When that time
 * runs out, it asks for a new clock check and starts the challenges' Init.
 */
#include "menus/map/challenge_countdown.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "menus/challenges/daily_challenge_system.h"
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"

namespace zestova {
namespace {

constexpr float kSecondsBetweenChecks = 10;

} // namespace

ChallengeCountdown::ChallengeCountdown(Object& ChalLevelBtn, Text& timeLeft)
    : button_(ChalLevelBtn), timeLeft_(timeLeft) {}

void ChallengeCountdown::OnFrame() {
  const bool available = Instance<DailyChallengeSystem>()->challengesAwailable && Instance<GameTimeManager>()->isTimeOk;
  button_->Show(available);
  if (available) SetChalTime();
}

void ChallengeCountdown::SetChalTime() {
  DailyChallengeSystem& challenges = *Instance<DailyChallengeSystem>();
  GameTimeManager& clock = *Instance<GameTimeManager>();
  const auto seconds = (challenges.curChalEndDate - clock.GetLocalTime()).count();
  timeLeft_->Set(ShortTimeLeft(seconds));
  // This is reached each frame while the button is available, so without the last two tests a new
  // check and a new Init would start every frame after the end.
  if (seconds > 0 || clock.isCheckingTime || IsRunning(nextDay_)) return;
  clock.CheckTimeWithServer();
  nextDay_ = Start(challenges.Init());
}

Routine ChallengeCountdown::KeepCheckingTheClock() {
  GameTimeManager& clock = *Instance<GameTimeManager>();
  for (;;) {
    // The timed checks start only while the button is hidden, with a wait of 10 real seconds
    // before each.
    co_await Until([this] { return !button_->IsShownItself(); });
    co_await RealSeconds(kSecondsBetweenChecks);
    clock.CheckTimeWithServer();
    co_await Until([&] { return !clock.isCheckingTime; });
  }
}

} // namespace zestova
