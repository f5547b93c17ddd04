#pragma once

#include "engine/core/signal.h"

namespace zestova {

class Object;

/// What the store needs of the floors above it. Reached through Shared<StoreSignals>().
struct StoreSignals {
  /// The store has made this "BoostersInfoPanel", which should now describe that booster.
  Signal<Object&, int> boosterInfoOpened;
};

} // namespace zestova
