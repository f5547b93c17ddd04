#pragma once

#include "balance/tally.h"

#include <string>

namespace zestova {

/// A row for each level: the first play and the replay in full, and the win rate of every other trial.
std::string LevelTable(const Tallies& tallies);

/// One line of JSON. The lowest rates are those of the first plays and the replays together.
std::string Summary(const Tallies& tallies, int faults);

/// A line for each play, for a spreadsheet.
std::string PlaysAsCsv(const std::vector<Play>& plays);

} // namespace zestova
