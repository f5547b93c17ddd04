/*
 * Formats the measured campaigns as a text table, one line of JSON and a CSV. The first two read
 * tallies that are already averaged for each level and trial, while the CSV goes back to the
 * single plays. Whether a trial was played at all is judged by its plays on level 0, so a trial
 * must cover either all levels or none.
 */
#include "balance/report.h"

#include "data/campaign/progression.h"

#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

constexpr int kFirstLevels = 5;
/// The second half of the play order.
constexpr int kFirstLateLevel = GameData::LevelsNumByRes[kCampaignRestaurants / 2 - 1];

// Every line here is 36 characters wide, like kHeadings, as long as starsForKey has one digit. A
// change of one width needs the same change in the headings.
std::string Columns(const Tally& tally) {
  return fmt::format(" | {}    {} {:4.2f} {:4.2f} {:5.2f} {:3.0f} of {:3.0f}", tally.mode, tally.starsForKey,
                     tally.WinRate(), tally.KeyRate(), tally.stars, tally.secondsUsed, tally.secondsGiven);
}

// Pools the wins and plays of the levels that `counts` accepts, then divides once and rounds to
// three decimals: 2 wins in 3 plays give 0.667. At least one accepted level needs plays, or this
// is zero over zero.
template <class Counts>
double WinRate(const Tallies& tallies, int trial, Counts counts) {
  int wins = 0, plays = 0;
  for (int level = 0; level < kCampaignLevels; ++level) {
    if (!counts(level)) continue;
    wins += tallies[level][trial].wins;
    plays += tallies[level][trial].plays;
  }
  return std::round(1000.0 * wins / plays) / 1000;
}

} // namespace

std::string LevelTable(const Tallies& tallies) {
  constexpr std::string_view kHeadings = " | mode K  win  key stars    seconds";
  std::string table = fmt::format("{:33} | {:33} | {:33} | win rates\n", "", "first play", "replay");
  table += fmt::format("{:33}{}{} |", "level restaurant          kitchen", kHeadings, kHeadings);
  // The first play and the replay have full columns of their own, so the short win rates start
  // after them.
  for (std::size_t trial = kSlowPlay; trial < kTrials.size(); ++trial) {
    if (tallies[0][trial].plays > 0) table += fmt::format(" {}", kTrials[trial].name);
  }

  for (int level = 0; level < kCampaignLevels; ++level) {
    const auto& row = tallies[level];
    const int restaurant = RestaurantOfLevel(level);
    table += fmt::format("\n{:5} {:16} {:2} {:6.0f}%{}{} |", level + 1, GameData::kDisplayNames[restaurant],
                         LocalLevelIndex(restaurant, level) + 1, 100 * row[kFirstPlay].kitchenShare,
                         Columns(row[kFirstPlay]), Columns(row[kReplay]));
    // The trial's name sets the width, which puts the number under its heading: "casual" gives six
    // characters, "  0.50".
    for (std::size_t trial = kSlowPlay; trial < kTrials.size(); ++trial) {
      if (row[trial].plays > 0) table += fmt::format(" {:{}.2f}", row[trial].WinRate(), kTrials[trial].name.size());
    }
  }
  return table;
}

std::string Summary(const Tallies& tallies, int faults) {
  // No rate exceeds 1, so the first level replaces these or equals them. The first play and the
  // replay need plays on every level.
  double minWinRate = 1, minKeyRate = 1;
  int idleWins = 0;
  for (const auto& row : tallies) {
    minWinRate = std::min({minWinRate, row[kFirstPlay].WinRate(), row[kReplay].WinRate()});
    minKeyRate = std::min({minKeyRate, row[kFirstPlay].KeyRate(), row[kReplay].KeyRate()});
    idleWins += row[kIdlePlay].wins;
  }

  nlohmann::ordered_json summary{{"levels", tallies.size()}, {"minWinRate", minWinRate}, {"minKeyRate", minKeyRate}};
  if (tallies[0][kIdlePlay].plays > 0) summary["idleWins"] = idleWins;
  if (tallies[0][kSlowPlay].plays > 0) {
    // The mode comes from the slow trial's own tally, which is filled in because this block runs
    // only when that trial was played. An unplayed tally would still say 'e'.
    const auto isLateAndHard = [&](int level) {
      return level >= kFirstLateLevel && tallies[level][kSlowPlay].mode == 'h';
    };
    summary["slowWinRateFirstFive"] = WinRate(tallies, kSlowPlay, [](int level) { return level < kFirstLevels; });
    summary["slowWinRateLateHard"] = WinRate(tallies, kSlowPlay, isLateAndHard);
  }
  for (int trial = 0; trial < std::ssize(kTrials); ++trial) {
    if (tallies[0][trial].plays > 0)
      summary["winRates"][kTrials[trial].name] = WinRate(tallies, trial, [](int) { return true; });
  }
  summary["faults"] = faults;
  return summary.dump();
}

std::string PlaysAsCsv(const std::vector<Play>& plays) {
  std::string csv = "level,trial,seed,stars,key,coins,secondsUsed,secondsGiven,kitchenShare\n";
  for (const Play& play : plays) {
    // Levels count from 1 here but from 0 in the code, and `:d` turns the key into 0 or 1.
    csv += fmt::format("{},{},{},{},{:d},{},{},{},{:.2f}\n", play.level + 1, kTrials[play.trial].name, play.seed,
                       play.outcome.stars, play.EarnedKey(), play.outcome.coins, play.SecondsUsed(), play.secondsGiven,
                       play.kitchenShare);
  }
  return csv;
}

} // namespace zestova
