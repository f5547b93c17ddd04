#pragma once

#include "kitchen/stations/station.h"

#include <array>
#include <vector>

namespace zestova {

/// When the screen starts, swaps the covers of the plates that the player has bought for the plates themselves.
class LockedPlatesScript : public Station {
public:
  /// By dish kind, in the order of the kitchen's plates.
  std::array<std::vector<Handle<Object>>, 2> covers;

  void OnStarted() override;
};

/// On the cover that stands in for a ware. It goes as soon as the level shows the ware.
class LockedStove : public Component {
public:
  explicit LockedStove(Object& originalStove);

  void OnStarted() override { OnFrame(); }
  void OnFrame() override;

private:
  Handle<Object> originalStove_;
};

using LockedStoveForSeafoodRestaurant = LockedStove;

} // namespace zestova
