#pragma once

namespace zestova {

/// Stops game time without touching the time scale, so whoever owns the scale finds it as they left it.
/// Reached by `Shared<TimeHold>()`.
struct TimeHold {
  bool held = false;
};

} // namespace zestova
