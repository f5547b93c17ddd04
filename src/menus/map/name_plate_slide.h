#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// On a restaurant's name plate in the town. The map's buttons stand over the town's edges, so as the town scrolls a
/// plate would pass under them: it slides along the road to stay readable beside them, and fades out once its building
/// has gone behind them. Each frame, after the town has scrolled.
class NamePlateSlide : public Component {
public:
  void OnCreated() override;
  void OnAnimate() override;

private:
  float home_ = 0;
};

} // namespace zestova
