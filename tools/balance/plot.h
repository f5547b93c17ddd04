#pragma once

#include "balance/tally.h"

#include <string>

namespace zestova {

/// The difficulty curve as SVG: each level's seconds, and how often the slower players win it.
std::string PlotDifficulty(const Tallies& tallies);

} // namespace zestova
