#pragma once

#include <array>
#include <string_view>

namespace zestova {

class SaveStore;

inline constexpr int kAchievementCount = 39;
inline constexpr int kAchievementTiers = 3;

struct Achievement {
  /// "TAV" in the description stands for the target.
  std::string_view title, description;
  /// The key of the number that must reach the targets.
  std::string_view counter;
  std::array<int, kAchievementTiers> targets, gems;
  std::string_view icon;
};

/// Ids run from 1 to 39.
const Achievement& AchievementById(int id);
/// 0 to 3. A value that makes no sense counts as all three.
int TiersCollected(const SaveStore& prefs, int id);
/// The next tier has been reached and waits to be collected.
bool IsCollectable(const SaveStore& prefs, int id);
/// Of all achievements together.
int AchievementTiersLeft(const SaveStore& prefs);

} // namespace zestova
