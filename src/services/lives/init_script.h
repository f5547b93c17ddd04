#pragma once

#include <string>

#include "engine/core/wall_clock.h"
#include "engine/scene/component.h"

namespace zestova {

/// The player's lives: a run-long service, so the refill goes on whatever screen is open. The count lives in the
/// save; the countdown is saved together with the moment at which it was true, and caught up from there.
class InitScript : public Component {
public:
  static constexpr int kCapOfLife = 5;

  int GetLife();
  void AddLife(int count);
  /// Does nothing while unlimited lives run.
  void SpendLife(int count);
  void RestoreLifes();
  /// False when they are full or unlimited: more would be of no use.
  bool WantsLives();
  /// The heart button: opens the no-lives popup when lives are wanted.
  void ShowBuyLifePopup();

  /// Extends unlimited lives from the later of now and their end. Hours may be fractional.
  void AddUnlimitedLife(double hours);
  bool HasUnlimitedLives() const;
  DateTime UnlimitedLivesEnd() const;

  /// What countdown labels show: the unlimited time left, "Full", or the time to the next life.
  std::string TimeForReps();

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

private:
  void FillANewSave();
  float SecondsPerLife() const;
  void SetLives(int count);
  void CheckPassedTime();
  void TimeCount(double seconds);
  void SaveCountdown();
  void WatchUnlimitedLives();
  Routine EndUnlimitedLivesOnTime();

  double restLifeTimer_ = 0;
  DateTime lastFrameAt_;
  /// False from the start or a pause until the time away has been credited.
  bool startTimer_ = false;
  RoutineId watcher_ = RoutineId::None;
};

} // namespace zestova
