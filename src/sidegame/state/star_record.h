#pragma once

#include <array>
#include <string>
#include <string_view>

namespace zestova::sidegame {

inline constexpr int kWorlds = 3, kLevelsInWorld = 60;
inline constexpr int kMostStars = 3;
/// The entries of levels without stars.
inline constexpr int kLockedLevel = -1, kOpenLevel = 0;

using WorldStars = std::array<int, kLevelsInWorld>;
using StarRecord = std::array<WorldStars, kWorlds>;

/// Keeps every readable entry. The others are locked, unless they come first or follow a won level.
StarRecord ParseStarRecord(std::string_view text);
/// Entries joined by "!", worlds by "%".
std::string FormatStarRecord(const StarRecord& record);

} // namespace zestova::sidegame
