#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A run-long service: when the player leaves with lives missing, it schedules the reminder that one is back.
class LifeNotification : public Component {
public:
  void OnApplicationPause(bool paused) override;
};

} // namespace zestova
