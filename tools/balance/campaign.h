#pragma once

#include "balance/trials.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace zestova {

/// Plays the campaign from an empty save and reports every level once for each of `trials`, which index kTrials.
///
/// The campaign's player buys upgrades with what it earns and with the achievements' gems, and repeats a level until it
/// has the key. Its first attempt is the trial "first". Every other trial is played on a copy of its save, so that it
/// earns nothing from them. The saves are kept in `folder`.
void MeasureCampaign(std::uint64_t seed, const std::vector<int>& trials, const std::filesystem::path& folder,
                     const std::function<void(const Play&)>& report);

} // namespace zestova
