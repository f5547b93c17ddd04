#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

class CookingWareHandler;

/// What the timers of cooking items and of the pizzeria's trays share. A timer runs while its component is active.
class CookingTimer : public Station {
public:
  struct Parts {
    Handle<Image> food;
    Handle<Object> steam, smoke;
  };

  bool isDishCooking = false;
  /// Stays set when the dish burns.
  bool isDishCooked = false;
  bool isDishBurned = false;

  /// Where it cooks, and whose dials it runs.
  Handle<CookingWareHandler> ware;

  void OnDisabled() override;

protected:
  static constexpr float kBurningTimeInTutorial = 3600;

  explicit CookingTimer(const Parts& parts) : parts_(parts) {}

  void BeginCooking(float secondsToCook, float secondsToBurn);
  void RunCookingTimer();
  /// Applies the instant-cooking booster, which may be chosen at any moment.
  void CookInstantly();
  bool IsBurnProof() const;
  /// Smokes, counts the burn and reports it to a level that forbids burning.
  void Burn();

  const Parts parts_;
  float cookingTime_ = 0;
  float burningTime_ = 0;
  float currentTimer_ = 0;

private:
  void InitiallizeBarImages();
  void StopRunTimerCoRoutine();
};

} // namespace zestova
