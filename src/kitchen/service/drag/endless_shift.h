#pragma once

#include "engine/scene/component.h"

namespace zestova::drag {

/// A level for trying out stations: its customers ask only for drinks and sides, and keep coming for a whole day, so
/// that it is neither won nor lost.
class EndlessShift : public Component {
public:
  explicit EndlessShift(int sideSpots) : sideSpots_(sideSpots) {}

  /// Before the level is built.
  static void Prepare(Run& run);

  void OnStarted() override;
  void OnDestroyed() override;

private:
  int sideSpots_;
};

} // namespace zestova::drag
