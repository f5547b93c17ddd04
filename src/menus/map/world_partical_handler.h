#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

/// Hides the town's particle effects while a popup is open over the map.
class WorldParticalHandler : public Component {
public:
  std::vector<Handle<Object>> particalobj;

  void OnStarted() override { Start(Watch()); }

private:
  Routine Watch();
};

} // namespace zestova
