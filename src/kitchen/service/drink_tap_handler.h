#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

class TimerBar;
struct DrinkRules;

/// A glass that fills by itself. A tap hands the full glass to a customer, and it comes back empty to fill again.
class DrinkTapHandler : public Station {
public:
  struct Parts {
    Handle<Image> glass;
    Handle<Object> drinkFlow;
    Handle<Object> dispenser;
    Handle<TimerBar> drinkTimer;
  };
  explicit DrinkTapHandler(const Parts& parts) : parts_(parts) {}

  /// Stays set while the glass is on its way to a customer.
  bool isDrinkReady = false;
  bool isDrinkMoving = false;

  void OnStarted() override;
  void OnFixedStep() override;
  void OnFrame() override;
  void OnPress() override;

private:
  const DrinkRules& Rules() const;
  void emptyCup();
  void ResetTimerValues();
  void RunDrinkTimer();
  void PlayGlassFill();
  Routine StartContinusFill();
  Routine FillGlass();
  void TakeFillTick();
  void TurnReady();
  Routine CheckGameFinish();
  void checkCorrectDrinkPlacement();
  Routine MoveDrinkToCustomer(Vec2 servingPoint);
  bool IsOnboardingDrink() const;
  void CompleteOnboarding();

  Parts parts_;
  float prepTime_ = 5;
  float currentTimer_ = 0;
  bool fillGlass_ = false;
  int animationIndex_ = 0;
  RoutineId fillTimer_{}, pouringSound_{};
};

} // namespace zestova
