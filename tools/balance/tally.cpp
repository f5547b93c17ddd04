/*
 * Folds the plays, in whatever order they come, into one tally for each level and trial.
 */
#include "balance/tally.h"

#include "data/campaign/progression.h"

namespace zestova {

Tallies TallyUp(const std::vector<Play>& plays) {
  Tallies tallies(kCampaignLevels);
  for (const Play& play : plays) {
    Tally& tally = tallies.at(play.level).at(play.trial);
    ++tally.plays;
    tally.wins += play.outcome.won;
    tally.keys += play.EarnedKey();
    tally.mode = play.mode;
    tally.starsForKey = play.starsForKey;

    // A running mean that needs no sum. It divides by `plays`, so that must be raised first: stars
    // 3 and then 2 give 3, then 2.5.
    const auto average = [&tally](double& mean, double value) { mean += (value - mean) / tally.plays; };
    average(tally.stars, play.outcome.stars);
    average(tally.secondsUsed, play.SecondsUsed());
    average(tally.secondsGiven, play.secondsGiven);
    average(tally.kitchenShare, play.kitchenShare);
  }
  return tallies;
}

} // namespace zestova
