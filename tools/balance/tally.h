#pragma once

#include "balance/trials.h"

#include <vector>

namespace zestova {

/// The means over all seeds of one trial of one level.
struct Tally {
  int plays = 0, wins = 0, keys = 0;
  char mode = 'e';
  int starsForKey = 0;
  double stars = 0, secondsUsed = 0, secondsGiven = 0, kitchenShare = 0;

  double WinRate() const { return double(wins) / plays; }
  double KeyRate() const { return double(keys) / plays; }
};

/// By global level index, then by the index of kTrials. A trial that was not played has no plays.
using Tallies = std::vector<std::array<Tally, kTrials.size()>>;

Tallies TallyUp(const std::vector<Play>& plays);

} // namespace zestova
