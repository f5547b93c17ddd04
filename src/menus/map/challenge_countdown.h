#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Text;

/// Shows the map's challenge button, with the time left of the day's challenges, while there are any and the clock
/// is trusted. Meanwhile it has the clock checked again and again. It sits on the map's canvas.
class ChallengeCountdown : public Component {
public:
  ChallengeCountdown(Object& ChalLevelBtn, Text& timeLeft);

  void OnStarted() override { Start(KeepCheckingTheClock()); }
  void OnFrame() override;

private:
  void SetChalTime();
  Routine KeepCheckingTheClock();

  Handle<Object> button_;
  Handle<Text> timeLeft_;
  RoutineId nextDay_ = RoutineId::None;
};

} // namespace zestova
