/*
 * Keeps the number of lives in the save and refills it as time passes. A frame either takes its
 * own real time off the countdown or, after the start or a pause, first credits the time since the
 * saved exit moment. Both ways go through TimeCount, which turns seconds into lives and hands a
 * changed count to SetLives to be clamped and stored. Unlimited lives stand apart: a flag and an
 * end date in the save, with a routine that clears the flag when the end has passed.
 */
#include "services/lives/init_script.h"

#include <algorithm>
#include <cmath>

#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"

namespace zestova {

namespace {
// The spelling of these keys is part of the players' saves: under a changed key the stored value
// is not found.
constexpr std::string_view kLives = "Lifes";
constexpr std::string_view kLaunched = "Lauched";
constexpr std::string_view kSecondsToNextLife = "RestLifeTimer";
constexpr std::string_view kTutorialArmed = "NotAgainEver";

constexpr float kSecondsPerLife = 1800, kShortSecondsPerLife = 1200;
/// A life arrives as the countdown shows its last second.
constexpr double kLastSecond = 1;
constexpr std::chrono::seconds kLongestFrame{5};
} // namespace

void InitScript::OnCreated() {
  restLifeTimer_ = Prefs().GetFloat(kSecondsToNextLife);
  Log("Time To reset life is: {}", restLifeTimer_);
  FillANewSave();
}

void InitScript::FillANewSave() {
  if (Prefs().GetInt(kLaunched) != 0) return;
  Prefs().SetInt(kLives, kCapOfLife);
  Prefs().SetInt(kLaunched, 1);
}

void InitScript::OnStarted() {
  Prefs().SetFloat(SharedPreferences::NoOfSecondsForLife, SecondsPerLife());
  WatchUnlimitedLives();
}

float InitScript::SecondsPerLife() const {
  return Prefs().Flag(SharedPreferences::isFiveLifePurchased) ? kShortSecondsPerLife : kSecondsPerLife;
}

int InitScript::GetLife() {
  // The developer's reset empties the save while the game runs.
  FillANewSave();
  // A stored count outside 0 to 5 is repaired in the save too, not just in the result.
  const int stored = Prefs().GetInt(kLives);
  const int lives = std::clamp(stored, 0, kCapOfLife);
  if (lives != stored) Prefs().SetInt(kLives, lives);
  return lives;
}

void InitScript::SetLives(int count) {
  Prefs().SetInt(kLives, std::clamp(count, 0, kCapOfLife));
  // Below the cap the countdown is left alone, so spending a second life does not restart the wait
  // for the first.
  if (count >= kCapOfLife) restLifeTimer_ = 0;
  SaveCountdown();
}

void InitScript::AddLife(int count) {
  SetLives(GetLife() + count);
}

void InitScript::RestoreLifes() {
  SetLives(kCapOfLife);
}

void InitScript::SpendLife(int count) {
  if (HasUnlimitedLives() || GetLife() < 1) return;
  // The life tutorial is armed once per save, by the first life spent with a level of 1 or more
  // selected.
  if (const int level = Shared<Selection>().levelNum; level >= 1 && !Prefs().Flag(kTutorialArmed)) {
    Prefs().SetInt(SharedPreferences::MissingMedalLevel, level);
    Prefs().SetFlag(SharedPreferences::canShowLifeTutorial, true);
    Prefs().SetFlag(kTutorialArmed, true);
  }
  SetLives(GetLife() - count);
}

bool InitScript::WantsLives() {
  return GetLife() < kCapOfLife && !HasUnlimitedLives();
}

void InitScript::ShowBuyLifePopup() {
  if (WantsLives()) Game().Spawn("NoLifePopup");
}

void InitScript::OnFrame() {
  // A computer that is put to sleep sends no pause: all that shows is a long gap between two frames.
  const DateTime now = Game().clock.Now();
  // Updated on frames that credit nothing as well, so a pause that CheckPassedTime covers is not
  // counted again here as a gap.
  const std::chrono::seconds gap = now - std::exchange(lastFrameAt_, now);
  if (startTimer_ && gap > kLongestFrame) {
    TimeCount(Instance<GameTimeManager>()->isTimeOk ? double(gap.count()) : 0);
    SaveCountdown();
  } else if (startTimer_) {
    TimeCount(Time().realDelta);
  } else if (GetLife() == kCapOfLife || !Instance<GameTimeManager>()->isCheckingTime) {
    // Full lives have nothing to credit, so they need not wait for the time check. Otherwise
    // nothing counts until the check is over.
    CheckPassedTime();
  }
}

void InitScript::CheckPassedTime() {
  const DateTime left = GetDate(Prefs(), SharedPreferences::DateOfExit);
  Log("Date of exit is : {}", ToIso(left));
  // Without a saved exit date or a confirmed clock the time away counts as zero, and the countdown
  // goes on from where it stood.
  const bool trusted = left != kMinimumDate && Instance<GameTimeManager>()->isTimeOk;
  const double away = trusted ? double((Game().clock.Now() - left).count()) : 0;
  // Set before TimeCount, because SaveCountdown, which SetLives calls, writes nothing while this
  // is false.
  startTimer_ = true;
  TimeCount(std::max(away, 0.0));
  // Moves the exit moment to now, so that the same stretch is not credited twice.
  SaveCountdown();
}

void InitScript::TimeCount(double seconds) {
  const int before = GetLife();
  if (before == kCapOfLife) {
    restLifeTimer_ = 0;
    return;
  }
  const double period = SecondsPerLife();
  // Starts a full period after a life is spent from full, and cuts a countdown saved under the
  // longer period: 1500 becomes 1200.
  if (!(restLifeTimer_ > 0 && restLifeTimer_ <= period)) restLifeTimer_ = period;
  restLifeTimer_ -= seconds;
  int lives = before;
  // With a period of 1800, 100 seconds left and 4000 gone, the timer goes from -3900 through -2100
  // and -300 to 1500: three lives gained.
  for (; restLifeTimer_ <= kLastSecond && lives < kCapOfLife; ++lives) {
    restLifeTimer_ = std::min(restLifeTimer_ + period, period);
  }
  if (lives != before) SetLives(lives);
}

void InitScript::SaveCountdown() {
  // Until the time away has been credited, the saved moment is still the one to count from.
  if (!startTimer_) return;
  Prefs().SetFloat(kSecondsToNextLife, float(restLifeTimer_));
  SetDate(Prefs(), SharedPreferences::DateOfExit, Game().clock.Now());
}

void InitScript::OnApplicationPause(bool paused) {
  if (!paused) return;
  Log("Setting the life time etc");
  // Must come before the flag is cleared, or it would return without saving.
  SaveCountdown();
  startTimer_ = false;
}

void InitScript::OnApplicationQuit() {
  SaveCountdown();
}

bool InitScript::HasUnlimitedLives() const {
  return Prefs().Flag(SharedPreferences::isUnlimitedLifeActive);
}

DateTime InitScript::UnlimitedLivesEnd() const {
  return GetDate(Prefs(), SharedPreferences::TimeTillLifeActive);
}

void InitScript::AddUnlimitedLife(double hours) {
  const DateTime now = Game().clock.Now();
  Log("Time Before: {}", ToIso(UnlimitedLivesEnd()));
  // With half an hour added at 10:30, an end at 10:00 becomes 11:00 and an end at 12:00 becomes
  // 12:30.
  const DateTime end = std::max(UnlimitedLivesEnd(), now) + std::chrono::seconds(std::llround(hours * 3600));
  Log("Time After: {}", ToIso(end));
  SetDate(Prefs(), SharedPreferences::TimeTillLifeActive, end);
  if (now < end) {
    Log("Current Date: {} unlimited life date: {}", ToIso(now), ToIso(end));
    Prefs().SetFlag(SharedPreferences::isUnlimitedLifeActive, true);
  }
  WatchUnlimitedLives();
}

void InitScript::WatchUnlimitedLives() {
  // The running routine read its end date when it began, and would clear the flag too early after
  // an extension.
  Stop(watcher_);
  watcher_ = Start(EndUnlimitedLivesOnTime());
}

Routine InitScript::EndUnlimitedLivesOnTime() {
  const DateTime end = UnlimitedLivesEnd();
  while (Game().clock.Now() <= end) co_await NextFrame();
  Prefs().SetFlag(SharedPreferences::isUnlimitedLifeActive, false);
}

std::string InitScript::TimeForReps() {
  if (HasUnlimitedLives()) return ShortTimeLeft((UnlimitedLivesEnd() - Game().clock.Now()).count());
  if (GetLife() == kCapOfLife) return "Full";
  // Just after a life is spent from full the timer is still 0; the label then shows the whole
  // period.
  const bool counting = restLifeTimer_ > 0 && restLifeTimer_ <= SecondsPerLife();
  return MinutesSeconds(int(counting ? restLifeTimer_ : SecondsPerLife()));
}

} // namespace zestova
