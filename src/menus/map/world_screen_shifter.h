#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Scrolls the town to a restaurant. It sits beside the town's scroll view; reached by Instance<WorldScreenShifter>().
class WorldScreenShifter : public Component {
public:
  /// `resIndex` is a position in the play order.
  void SetSliderPosition(int resIndex);

  void OnCreated() override;
};

} // namespace zestova
