#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

class TimerBar;
struct SideOrderRules;

/// The side-order machine. A tap starts a side in every empty slot that the player's upgrades allow.
class SideOrderHandler : public Station {
public:
  struct Parts {
    Handle<Object> busyLook;
    Handle<TimerBar> timer;
  };
  explicit SideOrderHandler(const Parts& parts) : parts_(parts) {}

  float cookingTime = 0;
  /// A batch is cooking.
  bool didUserPlaceSideOrder = false;

  bool IsUnlocked() const;

  void OnStarted() override;
  void OnFrame() override;
  void OnPress() override;
  void OnRelease() override;

private:
  const SideOrderRules& Rules() const;
  void Tap();
  bool PassesSideOrderStep();
  void placeSideOrder();
  void FinishBatch();
  void RunSideOrderTimer();

  Parts parts_;
  float currentTimer_ = 0;
  bool canStartTimer_ = false;
};

} // namespace zestova
