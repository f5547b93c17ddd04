/*
 * Decides which single prompt or advertisement follows a finished level. The routine counts the
 * game in the save, waits for the popup's animation flag and then takes the first case that
 * applies, so one ending never brings two of them. Players who have unlocked little leave before
 * the counting.
 */
#include "level/end/end_prompts.h"

#include "data/popups/popup_utilities.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "services/ads/ads_handler.h"
#include "services/identity/links.h"

namespace zestova {

namespace {

namespace keys = SharedPreferences;

constexpr int kFirstLevelWithPrompts = 3;

/// The period comes from the remote configuration, and may be anything.
bool IsDue(int counter, int period) {
  // Zero is split off because a remainder by zero is undefined; -1 makes every count due. With a
  // period of 5, counts 5 and 10 are due and 7 is not.
  if (period == 0) return counter == 0;
  return period == -1 || counter % period == 0;
}

int SetGameOverCounter(SaveStore& prefs) {
  if (!prefs.Has(keys::GameOverCounter)) prefs.SetInt(keys::GameOverCounter, 4);
  return prefs.Add(keys::GameOverCounter, 1);
}

/// With no store page to send the player to, there is nothing to invite a rating for.
bool IsRateAllowed(Run& run, int counter) {
  const SaveStore& prefs = run.Prefs();
  return HasStorePage(run) && IsDue(counter, prefs.GetInt(keys::RateCounter, 5)) && !prefs.Flag(keys::RateUs);
}

bool IsRemoveAdsAllowed(const SaveStore& prefs, int counter) {
  return IsDue(counter, prefs.GetInt(keys::AdsCounter, 7)) && !prefs.Flag(keys::RemoveAds) &&
         prefs.GetString(keys::CanRate, "NO") == "YES";
}

} // namespace

Routine DoOrvStuffAndAds(Run& run, int highestLevel, int level, bool won) {
  if (highestLevel < kFirstLevelWithPrompts) {
    if (highestLevel > 0) run.Instance<AdsHandler>()->ShowAdsAtGameWin();
    co_return;
  }

  const int counter = SetGameOverCounter(run.Prefs());
  const AnimationEnding& popup = run.Shared<AnimationEnding>();
  co_await Until([&] { return popup.isanimationFinished; });
  co_await RealSeconds(0.02f);
  // The flag may have dropped again during the short wait; then nothing is shown.
  if (!popup.isanimationFinished) co_return;

  // At count 35 both default periods, 5 and 7, are due, and the rating popup, tested first, takes
  // precedence.
  if (!won) {
    if (level != 0) run.Instance<AdsHandler>()->ShowAdsAtGameOver();
  } else if (level != 0 && IsRateAllowed(run, counter)) {
    LogError("Inside RateUS game Popup");
    run.Spawn("Orv_RatePopUp");
    LogError("RAtting is allowed");
  } else if (IsRemoveAdsAllowed(run.Prefs(), counter)) {
    LogError("Inside AdsPopup Counter");
    run.Spawn("Orv_AdsPopUp");
  } else if (level != 0) {
    run.Instance<AdsHandler>()->ShowAdsAtGameWin();
  }
}

} // namespace zestova
