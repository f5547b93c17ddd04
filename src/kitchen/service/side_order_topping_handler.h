#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

/// The bakery's cream for its side order. A tap tops the first side that waits for it.
class SideOrderToppingHandler_8 : public Station {
public:
  void OnStarted() override;
  void OnPress() override;

private:
  void PlaceToppingOnSide();

  bool canTap_ = false;
};

} // namespace zestova
