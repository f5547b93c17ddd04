#pragma once

#include "engine/core/signal.h"

namespace zestova {

/// The map's door to the side game. Reached by `Shared<SideGameEntry>()`.
struct SideGameEntry {
  /// The side game is about to be loaded, to play that level of its ladder.
  Signal<int> levelChosen;
};

} // namespace zestova
