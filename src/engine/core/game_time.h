#pragma once

#include <cstdint>

namespace zestova {

/// Game time stands still at time scale 0; real time does not.
enum class Clock { Game, Real };

/// The loop's clocks, in seconds. The run advances them; the game only sets `scale`.
struct GameTime {
  static constexpr float kFixedStep = 0.02f;
  static constexpr float kLongestFrame = 0.25f;

  float scale = 1;
  float delta = 0;
  float realDelta = 0;
  double now = 0;
  double realNow = 0;
  double screenLoadedAt = 0;
  std::uint64_t frame = 0;

  float Delta(Clock clock) const { return clock == Clock::Game ? delta : realDelta; }
  float SinceScreenLoad() const { return float(now - screenLoadedAt); }
};

} // namespace zestova
