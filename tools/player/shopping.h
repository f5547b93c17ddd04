#pragma once

#include <optional>

namespace zestova {

class Run;

/// The UpgradeItem that a sensible player buys next in a restaurant, if the coins or the gems reach. Of each currency's
/// items the player saves for the least upgraded.
std::optional<int> NextUpgrade(Run& run, int restaurant);

} // namespace zestova
