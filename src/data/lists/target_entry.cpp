#include "data/lists/target_entry.h"

#include "data/lists/list_text.h"
#include "engine/core/log.h"

#include <fmt/format.h>
#include <limits>

namespace zestova {
namespace {

/// What a level can play. Entries come from the network: the generator's work grows with the coin goal (a goal of
/// nothing or less it meets with no dish), a clock of no time ends the level at its first frame, and a key that needs
/// more stars than a win gives can never be earned.
struct Bounds {
  int lowest, highest;
};
constexpr Bounds kCoinGoals{std::numeric_limits<int>::min(), TargetEntry::kHighestCoinGoal};
constexpr Bounds kExtraSeconds{0, TargetEntry::kMostExtraSeconds};
constexpr Bounds kStarsForKey{1, TargetEntry::kMostStars};

/// Why the part cannot be used, or nothing. Only the beginning of a key counts, and a part with an unknown key is
/// ignored.
std::optional<std::string> ReadPart(std::string_view part, bool isFirst, TargetEntry& entry) {
  const bool isKnown =
      part.starts_with('T') || part.starts_with("ET") || part.starts_with('M') || part.starts_with('K');
  if (!isKnown) return std::nullopt;
  const auto pieces = SplitAt(part, '=');
  if (pieces.size() < 2) return fmt::format("\"{}\" has no value", part);
  const std::string_view value = pieces[1];

  if (part.starts_with('T')) {
    entry.kinds.emplace_back(isFirst ? "coins" : value);
    if (!isFirst) return std::nullopt;
  } else if (part.starts_with('M')) {
    entry.mode = value;
    return std::nullopt;
  }
  const Bounds bounds = part.starts_with('T') ? kCoinGoals : part.starts_with('K') ? kStarsForKey : kExtraSeconds;
  std::optional<int>& number = part.starts_with('T')   ? entry.coinGoal
                               : part.starts_with('K') ? entry.starsForKey
                                                       : entry.extraSeconds;
  number = ParseDecimal(value);
  if (!number) return fmt::format("\"{}\" has no usable value", part);
  if (*number < bounds.lowest) return fmt::format("{} is less than {}", part, bounds.lowest);
  if (*number > bounds.highest) return fmt::format("{} is more than {}", part, bounds.highest);
  return std::nullopt;
}

} // namespace

std::optional<TargetEntry> TargetEntry::Parse(std::string_view text) {
  TargetEntry entry;
  bool isFirst = true;
  for (const std::string_view part : SplitAt(text, '+')) {
    if (const std::optional<std::string> fault = ReadPart(part, isFirst, entry)) {
      LogError("Target entry \"{}\": {}", text, *fault);
      return std::nullopt;
    }
    isFirst = false;
  }
  return entry;
}

} // namespace zestova
