#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zestova {

/// The goals of one level as a restaurant list writes them: "T=420+T=likes+ET=10+M=m+K=2".
/// What an entry leaves out stays as the level prepared before had it.
struct TargetEntry {
  /// Entries come from the network, and the generator's work grows with the goal.
  static constexpr int kHighestCoinGoal = 100'000;
  /// Ten minutes more than the generated time; the lists that ship give at most 90 seconds.
  static constexpr int kMostExtraSeconds = 600;
  /// The stars that a won level gives.
  static constexpr int kMostStars = 3;

  std::vector<std::string> kinds;
  std::optional<int> coinGoal, extraSeconds, starsForKey;
  std::optional<std::string> mode;

  /// Logs why when it gives nothing.
  static std::optional<TargetEntry> Parse(std::string_view text);
};

} // namespace zestova
