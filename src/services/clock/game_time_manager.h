#pragma once

#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"

namespace zestova {

/// The run-long clock service. It checks the device's date against a web server's, and keeps the calendar of daily
/// rewards and play days.
class GameTimeManager : public Component {
public:
  bool isCheckingTime = true;
  /// The device's date may be trusted. It keeps its value while a new check runs.
  bool isTimeOk = false;
  /// Skips the checks and shows the developer's tools.
  bool testing = false;

  void CheckTimeWithServer();
  DateTime GetLocalTime() const;
  /// Moves the daily reward and the play days on to today. The main menu calls it.
  void CalculateDayForReward();

  void OnCreated() override;

private:
  Routine AskServer();
  void AdvanceDailyReward();
  void AdvancePlayDay();

  RoutineId check_ = RoutineId::None;
};

} // namespace zestova
