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

using SideOrderHandler_0 = SideOrderHandler;
using SideOrderHandler_1 = SideOrderHandler;
using SideOrderHandler_2 = SideOrderHandler;
using SideOrderHandler_3 = SideOrderHandler;
using SideOrderHandler_4 = SideOrderHandler;
using SideOrderHandler_5 = SideOrderHandler;
using SideOrderHandler_6 = SideOrderHandler;
using SideOrderHandler_7 = SideOrderHandler;
using SideOrderHandler_8 = SideOrderHandler;

} // namespace zestova
