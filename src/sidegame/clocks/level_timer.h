#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "sidegame/clocks/time_bar.h"

namespace zestova {
class Button;
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// The level's clock, with the pause, the two power-ups that act on it, and the level's end.
/// Reached by `Instance<LevelTimer>()`.
class LevelTimer : public Component {
public:
  struct Parts {
    TimeBar bar;
    Handle<Text> timerText, addedText;
    Handle<Animator> ClockHolder, AddTimeSecHolder, IceHolderBg, coinHolder;
    Handle<Button> AddTimeImage, StopTimeImage;
  };
  static constexpr int counterTimeStart = 60, kPowerUpPrice = 500;

  explicit LevelTimer(Parts parts) : parts_(std::move(parts)) {}

  /// Seconds left.
  int counterTime = counterTimeStart;
  bool isPause = false;

  void StartLevelTimer();
  /// Holds both clocks, for the lesson on tips, and lets them go on.
  void StopTimerDecrease();
  void StartTimerDecreaseForTut();
  void PauseGame();
  void SetGameActive();

  void AddTime();
  void TimeFreeze();
  void AddOrRemoveTime(int seconds);

  void OnCreated() override { SetTimerText(); }

private:
  void RunClock();
  Routine TimerDecrease();
  void SetTimerText();
  void EndTime();
  void TimeUpDisableInteraction();
  void ActivateParticlesForCharacter();
  void ShowWinLosePopUpWithDelay();

  bool CanAffordPowerUp();
  void PayForPowerUp();
  void ChangeTime(int seconds, Color color, Color outline);
  Routine Freeze();
  void PlayIce(std::string_view state);

  Parts parts_;
  RoutineId ticking_{};
};

inline constexpr int kLastSeconds = 10;

} // namespace zestova::sidegame
