#pragma once

namespace zestova {

class Driver;

/// The candies rain for longer than this.
inline constexpr int kBusyFrames = 480;

/// Brings a game that is not launched yet to a restaurant at its busiest: every upgrade bought, food on the plates and
/// the wares, four customers seated and candies raining on them all. Throws when it does not get there.
void OpenBusyKitchen(Driver& driver, int restaurant);

} // namespace zestova
