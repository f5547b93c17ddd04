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
  explicit CookingTimer(const Parts& parts) : parts_(parts) {}

  void BeginCooking(float secondsToCook, float secondsToBurn);
  bool IsBurnProof() const;
  /// Smokes, counts the burn and reports it to a level that forbids burning.
  void Burn();

  const Parts parts_;
  float cookingTime_ = 0;
  float burningTime_ = 0;
  float currentTimer_ = 0;
};

} // namespace zestova
