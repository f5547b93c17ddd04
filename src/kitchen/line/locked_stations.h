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

using LockedPlatesScript_0 = LockedPlatesScript;
using LockedPlatesScript_1 = LockedPlatesScript;
using LockedPlatesScript_2 = LockedPlatesScript;
using LockedPlatesScript_3 = LockedPlatesScript;
using LockedPlatesScript_4 = LockedPlatesScript;
using LockedPlatesScript_5 = LockedPlatesScript;
using LockedPlatesScript_6 = LockedPlatesScript;
using LockedPlatesScript_7 = LockedPlatesScript;
using LockedPlatesScript_8 = LockedPlatesScript;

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
