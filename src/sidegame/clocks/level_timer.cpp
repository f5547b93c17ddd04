/*
 * Runs the level's clock and decides what happens when it reaches zero, when the game pauses and
 * when it goes on. A routine takes off one second at a time, and SetTimerText ends the level at
 * zero, whoever changed the time. PlayState's gameActive is the switch shared with the customer's
 * timer: both routines leave at their next tick once it is off, and have to be started again
 * afterwards.
 */
#include "sidegame/clocks/level_timer.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "services/clock/dates.h"
#include "sidegame/clocks/customer_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/results/result_popup.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/ladder.h"
#include "sidegame/state/sound_manager.h"
#include "sidegame/tips/tip_counter.h"

namespace zestova::sidegame {
namespace {

constexpr float kResultDelay = 0.5f, kSteamDelay = 0.5f;

} // namespace

void LevelTimer::StartLevelTimer() {
  parts_.ClockHolder->Play("ClockIdle");
  RunClock();
}

void LevelTimer::RunClock() {
  parts_.ClockHolder->SetEnabled(true);
  // Stops the earlier routine first, since two at once would take two seconds off per second.
  Stop(ticking_);
  ticking_ = Start(TimerDecrease());
}

void LevelTimer::StopTimerDecrease() {
  Shared<PlayState>().gameActive = false;
  parts_.ClockHolder->SetEnabled(false);
  Stop(ticking_);
}

void LevelTimer::StartTimerDecreaseForTut() {
  // Must be on before the routines start, or they would leave at their first tick.
  Shared<PlayState>().gameActive = true;
  RunClock();
  Instance<CustomerTimer>()->ContinueCustomerTimer();
}

Routine LevelTimer::TimerDecrease() {
  while (true) {
    co_await Seconds(1);
    if (!Shared<PlayState>().gameActive) co_return;
    // One sixtieth of the bar for each second.
    parts_.bar.ChangeFill(-1.f / counterTimeStart);
    // True only on the step from 11 to 10, so the alarm animation starts once. ChangeTime handles
    // jumps past it.
    if (--counterTime == kLastSeconds) parts_.ClockHolder->Play("ClockLastTenSecondsAndEnd");
    SetTimerText();
  }
}

void LevelTimer::SetTimerText() {
  // A penalty can take the time below zero, so it is raised to 0 before it is shown and tested.
  counterTime = std::max(counterTime, 0);
  parts_.timerText->Set(MinutesSeconds(counterTime));
  if (counterTime == 0) EndTime();
}

// Uses both power-up buttons, which exist only outside the championship.
void LevelTimer::TimeUpDisableInteraction() {
  parts_.AddTimeImage->SetInteractable(false);
  parts_.StopTimeImage->SetInteractable(false);
  Instance<LevelGenerator>()->TimeUpDisableInteraction();
}

void LevelTimer::EndTime() {
  PlayState& state = Shared<PlayState>();
  state.EndLevel();
  TimeUpDisableInteraction();
  parts_.ClockHolder->Rewind();
  switch (Globals(Game()).GameplayMode) {
  // Leaves half a second between the end of play and the result.
  case Mode::Levels: After(kResultDelay, [this] { ShowWinLosePopUpWithDelay(); }); break;
  case Mode::TimeAttack:
    Log("TimeAttack MODE");
    ShowTimeAttackEnd(Game(), state.score);
    break;
  case Mode::Championship: Log("Chef Championship MODE"); break;
  }
}

void LevelTimer::ShowWinLosePopUpWithDelay() {
  PlayState& state = Shared<PlayState>();
  GlobalVariables& globals = Globals(Game());
  const int goal = Instance<LevelGenerator>()->goal;
  const int stars = StarsFor(state.score, goal);
  Shared<SoundManager>().resumeCountdownTime = 0;
  // A single star is enough to win.
  state.winGame = stars > 0;
  // Score includes the tips: 120 with 20 in tips leaves 100 for the meals.
  state.mealEarningFinal = state.score - state.tipsEarningsFinal;
  if (state.winGame) {
    ClimbLadder(Prefs(), globals.LadderLevelPlayed());
    // Winning the tutorial is recorded both for this run and in the save.
    if (state.tutorial) {
      globals.tutorialPassed = true;
      Prefs().SetInt("tutorialPassed", 1);
    }
    globals.ChangeStarsOnWorld(globals.numberOfWorldSelected, stars);
  } else {
    SlipDownLadder(Prefs());
  }

  const std::string_view menu = state.winGame ? "WinMenu" : "LoseMenu";
  // Filled before it is shown, so the popup opens with this level's goal and stars.
  Instance<MenuManager>()->PopUps().Require(menu).Require<ResultPopup>().Fill(goal, stars);
  Instance<MenuManager>()->ShowMenu(menu);
}

void LevelTimer::PauseGame() {
  isPause = true;
  StopTimerDecrease();
  // The tips and the customer play no part in the championship.
  if (Globals(Game()).GameplayMode == Mode::Championship) return;
  Instance<TipCounter>()->PauseTips();
  Log("isMadCustomer {}", Shared<PlayState>().isMadCustomer);
  Instance<CustomerTimer>()->ShowSteam(false);
}

void LevelTimer::ActivateParticlesForCharacter() {
  Instance<CustomerTimer>()->ShowSteam(!isPause);
}

void LevelTimer::SetGameActive() {
  PlayState& state = Shared<PlayState>();
  // Does nothing before the level has started or once it is over, so closing a popup then cannot
  // revive the clock.
  if (!state.gameStarted || state.levelOver) return;
  state.gameActive = true;
  const Mode mode = Globals(Game()).GameplayMode;
  if (mode == Mode::Championship) return;

  Instance<TipCounter>()->UnpauseTips();
  Log("isMadCustomer {}", state.isMadCustomer);
  // Looks at isPause when the half second is over, so a new pause in the meantime keeps the steam
  // hidden.
  After(kSteamDelay, [this] { ActivateParticlesForCharacter(); });
  isPause = false;
  parts_.ClockHolder->SetEnabled(true);
  // During a freeze the clock stays still, as Freeze starts it again itself.
  if (!state.timeFreezeActive) RunClock();
  if (mode == Mode::Levels) Instance<CustomerTimer>()->ContinueCustomerTimer();
}

} // namespace zestova::sidegame
