/*
 * Holds the part of LevelTimer that sells extra time and the freeze, and that changes the clock by
 * a jump. Both purchases check the coins and the state of the game before they pay. A freeze stops
 * the clocks through the shared gameActive flag, waits, and then starts them again. Every jump in
 * time goes through ChangeTime, which keeps number, bar, clock animation and text together.
 */
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "sidegame/clocks/customer_timer.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr Color Add2GreenMain{0.698f, 1, 0}, Add2GreenOutline{0.0039f, 0.3098f, 0.0431f};
constexpr Color Remove2RedMain{0.6628f, 0.0196f, 0.0196f};
constexpr Color PowerMain{1, 0.929f, 0}, PowerOutline{0.5804f, 0, 0};
constexpr int kAddTimeBelow = 60, kLeastToFreeze = 2;

} // namespace

// Not a mere question: a refusal also plays the purse's "NotEnoughCoins" animation.
bool LevelTimer::CanAffordPowerUp() {
  const bool affordable = Globals(Game()).coins >= kPowerUpPrice;
  if (!affordable) parts_.coinHolder->Play("NotEnoughCoins");
  return affordable;
}

void LevelTimer::PayForPowerUp() {
  Globals(Game()).AddCoins(-kPowerUpPrice);
  Instance<LevelGenerator>()->RefreshCoins();
}

void LevelTimer::AddTime() {
  // The clock starts at 60, so a full clock sells nothing. Coins are tested first, so a poor
  // player sees the purse react even then.
  if (!CanAffordPowerUp() || counterTime >= kAddTimeBelow) return;
  PayForPowerUp();
  ChangeTime(kAddedSeconds, PowerMain, PowerOutline);
}

void LevelTimer::AddOrRemoveTime(int seconds) {
  ChangeTime(seconds, seconds > 0 ? Add2GreenMain : Remove2RedMain, seconds > 0 ? Add2GreenOutline : kWhite);
}

void LevelTimer::ChangeTime(int seconds, Color color, Color outline) {
  // A negative number brings its own minus sign, so only the plus is added.
  parts_.addedText->Set(fmt::format("{}{}", seconds > 0 ? "+" : "", seconds));
  parts_.addedText->style.color = color;
  parts_.addedText->style.outline = outline;
  parts_.AddTimeSecHolder->Play("AddTime");
  // Capped at the starting time: 55 plus 10 gives 60.
  counterTime = std::min(counterTime + seconds, counterTimeStart);
  // A jump can skip the exact second at which TimerDecrease switches the animation, so it is
  // chosen anew here.
  parts_.ClockHolder->Play(counterTime > kLastSeconds ? "ClockIdle" : "ClockLastTenSecondsAndEnd");
  parts_.bar.ChangeFill(float(seconds) / counterTimeStart);
  // Comes last because it may end the level: 3 minus 5 gives -2, which it raises to 0 and treats
  // as time up.
  SetTimerText();
}

void LevelTimer::TimeFreeze() {
  Log("TimeFreeze {}", Globals(Game()).coins);
  const PlayState& state = Shared<PlayState>();
  if (!CanAffordPowerUp() || state.timeFreezeActive || !state.gameActive || counterTime < kLeastToFreeze) return;
  PayForPowerUp();
  Start(Freeze());
}

Routine LevelTimer::Freeze() {
  PlayState& state = Shared<PlayState>();
  state.timeFreezeActive = true;
  // Clears gameActive, which also makes the customer's routine leave at its next tick.
  StopTimerDecrease();
  PlayIce("IceArriving");
  co_await Seconds(kFreezeSeconds);
  // If the game is paused when the five seconds are up, the ice stays until the pause ends.
  if (isPause) co_await Until([this] { return !isPause; });
  if (state.levelOver) co_return;

  PlayIce("IceDeparting");
  // Set before the clocks start, since their routines leave at the first tick without it.
  state.gameActive = true;
  state.timeFreezeActive = false;
  if (Globals(Game()).GameplayMode == Mode::Levels) Instance<CustomerTimer>()->StartCustomerTimer();
  RunClock();
}

void LevelTimer::PlayIce(std::string_view state) {
  parts_.IceHolderBg->Play(state);
  parts_.bar.ice->Play(state);
  if (Globals(Game()).GameplayMode == Mode::Levels) Instance<CustomerTimer>()->bar.ice->Play(state);
}

} // namespace zestova::sidegame
