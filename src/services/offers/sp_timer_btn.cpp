/*
 * Counts down a day of 86400 seconds and shows what is left on a label. Each frame goes through
 * OnFrame, which first settles the time spent away, then takes off the frame's own time. Leave
 * stores the seconds left and the date, and clearing looked_ makes the next frame settle again.
 */
#include "services/offers/sp_timer_btn.h"

#include <algorithm>

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "services/clock/dates.h"

namespace zestova {

namespace {
constexpr std::string_view kSecondsLeft = "RestSPTimer";
constexpr std::string_view kLeftAt = "DateOfExitSP";
constexpr double kDay = 86400;
} // namespace

SpTimerBtn::SpTimerBtn(Text& label, Object& spTimer) : label_(label), spTimer_(spTimer) {}

void SpTimerBtn::OnCreated() {
  restLifeTimer_ = Prefs().GetFloat(kSecondsLeft);
}

void SpTimerBtn::ResetTimer() {
  restLifeTimer_ = kDay;
}

void SpTimerBtn::OnFrame() {
  if (!std::exchange(looked_, true)) startTimer_ = CheckPassedTime();
  if (startTimer_) TimeCount(Time().realDelta);
  label_->Set(HoursMinutesSeconds(int(restLifeTimer_)));
}

bool SpTimerBtn::CheckPassedTime() {
  const DateTime left = GetDate(Prefs(), kLeftAt);
  const double away = left == kMinimumDate ? 0 : double((Game().clock.Now() - left).count());
  if (away > kDay) {
    restLifeTimer_ = 0;
    return false;
  }
  // A clock that was set back gives a negative time away, which would lengthen the countdown.
  TimeCount(std::max(away, 0.0));
  return true;
}

void SpTimerBtn::TimeCount(double seconds) {
  // A rest of 0 or less starts a new day: 0 with 30 seconds to take off becomes 86370.
  if (!(restLifeTimer_ > 0 && restLifeTimer_ <= kDay)) ResetTimer();
  restLifeTimer_ -= seconds;
  if (restLifeTimer_ <= 1) spTimer_->Hide();
}

void SpTimerBtn::OnApplicationPause(bool paused) {
  if (paused) Leave();
}

void SpTimerBtn::Leave() {
  // Only the first call after a look stores anything, so a quit after a pause keeps the date of
  // the pause.
  if (!std::exchange(looked_, false)) return;
  Prefs().SetFloat(kSecondsLeft, float(restLifeTimer_));
  SetDate(Prefs(), kLeftAt, Game().clock.Now());
}

Object& AddDayCountdown(Object& parent, Vec2 at) {
  Object& countdown = parent.AddChild("DayCountdown", at);
  Object& plate = countdown.AddChild("SpTimer", {}, {150, 42});
  plate.Add<Image>("ui/plate-red");
  countdown.Add<SpTimerBtn>(AddLabel(plate, "", {0, 3}, 22), plate);
  return countdown;
}

} // namespace zestova
