#pragma once

namespace zestova {
class Run;
} // namespace zestova

namespace zestova::sidegame {

/// The wait between two championships. It is stored as the seconds that were left when the player was last seen.
namespace Timer {

inline constexpr float kWaitSeconds = 7200;
inline constexpr const char* kLastSeenKey = "VremeQuit";

float SecondsLeft(const Run& run);
void StartCountdown(Run& run, float seconds = kWaitSeconds);
/// Stores the present moment and the seconds left at it.
void Stamp(Run& run);

} // namespace Timer

} // namespace zestova::sidegame
