/*
 * Keeps a countdown going between runs by saving the seconds left together with the moment of
 * saving.
 */
#include "sidegame/state/chef_timer.h"

#include "engine/behaviour.h"
#include "services/clock/dates.h"

#include <algorithm>

namespace zestova::sidegame {
namespace {

void Store(Run& run, float seconds) {
  run.Prefs().SetFloat("ChefTimer", seconds);
  run.Prefs().SetInt("ChefPlayed", seconds > 0);
  SetDate(run.Prefs(), Timer::kLastSeenKey, run.clock.Now());
}

} // namespace

float Timer::SecondsLeft(const Run& run) {
  const SaveStore& prefs = run.Prefs();
  if (prefs.GetInt("ChefPlayed") == 0) return 0;
  const float passed = SecondsSince(prefs, kLastSeenKey, run.clock.Now());
  // With 7200 stored and 3000 seconds passed, 4200 remain. The clamp holds the result at 0 after a
  // long absence and at 7200 at most.
  return std::clamp(prefs.GetFloat("ChefTimer") - passed, 0.f, kWaitSeconds);
}

void Timer::StartCountdown(Run& run, float seconds) {
  Store(run, seconds);
}

void Timer::Stamp(Run& run) {
  Store(run, SecondsLeft(run));
}

} // namespace zestova::sidegame
