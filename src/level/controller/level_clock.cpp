/*
 * Works out the time left from a deadline that moves, rather than by counting down. The deadline
 * is the shared gameTimer, measured against the time since the screen loaded, so added time raises
 * it and a stopped clock pushes it on by each frame's delta. Step handles the ticking sound first
 * and then, until the level is finished, judges whether it should end and writes the seconds to
 * the display.
 */
#include "level/controller/level_clock.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/prepare_level.h"
#include "data/shared_preferences.h"
#include "engine/audio/audio_source.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "level/controller/customer_supply.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_choice.h"
#include "level/targets.h"

#include <cmath>

namespace zestova {
namespace {

constexpr int kTickingSeconds = 10;

} // namespace

LevelClock::LevelClock(MainGameController& controller) : controller_(controller) {}

int LevelClock::TimeLeft() const {
  // A gameTimer of 60 at 52.3 s leaves 7.7, rounded up to 8; well past the deadline the result
  // goes below 0.
  return int(std::ceil(Shared<LevelClockBase>().gameTimer - Time().SinceScreenLoad()));
}

void LevelClock::Step() {
  // Comes before the return, so the ticking can still be silenced in a frame after the finish.
  ManageTick();
  if (Shared<LevelState>().gameIsFinished) return;
  ManageClock();
  ManageGuiTexts();
}

void LevelClock::AddTimeAndStop(float seconds) {
  Shared<LevelClockBase>().gameTimer += seconds;
  Prefs().SetFlag(SharedPreferences::isTimerStopped, true);
}

void LevelClock::ManageTick() {
  const int left = TimeLeft();
  const bool finished = Shared<LevelState>().gameIsFinished;
  if (!tick_ && !finished && left >= 1 && left <= kTickingSeconds) {
    tick_ = Self().AddChild("Tick");
    ticking_ = true;
    PlaySfx(*tick_, Sound::TimeEndClockTick);
  }
  if (!ticking_ || !tick_) return;

  if (finished || left == 0) {
    Log("BELLSTOP");
    StopSfx(*tick_);
    ticking_ = false;
    return;
  }
  // The sound holds ten seconds of ticks, so bought time goes on ticking, ten seconds after ten.
  tickedFor_ += Time().delta;
  if (tickedFor_ >= kTickingSeconds) {
    // Keeps the overshoot, so 10.02 s leaves 0.02 and the repeats do not drift.
    tickedFor_ -= kTickingSeconds;
    PlaySfx(*tick_, Sound::TimeEndClockTick);
  }
  if (AudioSource* ticking = tick_->Get<AudioSource>()) ticking->SetPaused(Time().delta == 0);
}

void LevelClock::ManageClock() {
  if (Prefs().Flag(SharedPreferences::isTimerStopped)) {
    Shared<LevelClockBase>().gameTimer += Time().delta;
    return;
  }

  seconds_ = std::max(TimeLeft(), 0);
  if (!isTargetAchieved(Game())) {
    if (seconds_ <= 1 && !controller_->HasEnded()) {
      Time().scale = 0;
      controller_->parts.ui.addTimePopup->Show();
    }
    return;
  }

  if (IsReachedThreeStars(Game())) {
    ShowReataurantClosedBoard();
    // Repeated in each frame that gets here with three stars, so a pacing routine that reopens the
    // gate is overruled the next time.
    controller_->parts.supply->canCreateNewCustomer = false;
  }
  if (seconds_ == 0 || CustomersInPlay(Game()).empty()) Shared<LevelState>().gameIsFinished = true;
}

void LevelClock::ManageGuiTexts() {
  Text& timeText = *controller_->parts.ui.timeText;
  if (Prefs().Flag(SharedPreferences::isTimerStopped)) {
    timeText.Set("Freezed");
  } else {
    timeText.Set(seconds_);
  }
}

void LevelClock::ShowReataurantClosedBoard() {
  PunchRotation(controller_->parts.ui.restaurantClosedBoard->Show(), 10, 2.5f);
}

} // namespace zestova
