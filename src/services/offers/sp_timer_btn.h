#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Text;

/// The time left of a day-long offer. It counts while it is shown, catches up on the time when it was not, and starts
/// a new day after each one.
class SpTimerBtn : public Component {
public:
  /// `spTimer` is hidden when the time is up.
  SpTimerBtn(Text& label, Object& spTimer);

  void ResetTimer();

  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { Leave(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { Leave(); }

private:
  bool CheckPassedTime();
  void TimeCount(double seconds);
  void Leave();

  Handle<Text> label_;
  Handle<Object> spTimer_;
  double restLifeTimer_ = 0;
  bool startTimer_ = false;
  bool looked_ = false;
};

Object& AddDayCountdown(Object& parent, Vec2 at);

} // namespace zestova
