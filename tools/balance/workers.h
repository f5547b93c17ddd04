#pragma once

#include "balance/trials.h"

#include <vector>

namespace zestova {

struct Workload {
  std::uint64_t firstSeed = 1;
  int seeds = 10;
  int workers = 1;
  /// Indexes of kTrials, each once, with the first play and the replay among them.
  std::vector<int> trials;
};

/// Measures one campaign for each seed and shows the progress on the terminal. Campaigns run in processes of their own,
/// because a process can hold only one game's libraries safely. Throws when a worker dies.
std::vector<Play> MeasureInParallel(const Workload& workload);

} // namespace zestova
