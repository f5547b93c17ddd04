#include "data/lists/target_entry.h"

#include "data/lists/list_text.h"
#include "engine/core/log.h"

namespace zestova {
namespace {

/// Only the beginning of a key counts, and a part with an unknown key is ignored.
bool ReadPart(std::string_view part, bool isFirst, TargetEntry& entry) {
  const bool isKnown =
      part.starts_with('T') || part.starts_with("ET") || part.starts_with('M') || part.starts_with('K');
  if (!isKnown) return true;
  const auto pieces = SplitAt(part, '=');
  if (pieces.size() < 2) return false;
  const std::string_view value = pieces[1];

  if (part.starts_with('T')) {
    entry.kinds.emplace_back(isFirst ? "coins" : value);
    if (!isFirst) return true;
    entry.coinGoal = ParseDecimal(value);
    return entry.coinGoal && *entry.coinGoal <= TargetEntry::kHighestCoinGoal;
  }
  if (part.starts_with('M')) {
    entry.mode = value;
    return true;
  }
  std::optional<int>& number = part.starts_with('K') ? entry.starsForKey : entry.extraSeconds;
  number = ParseDecimal(value);
  return number.has_value();
}

} // namespace

std::optional<TargetEntry> TargetEntry::Parse(std::string_view text) {
  TargetEntry entry;
  bool isFirst = true;
  for (const std::string_view part : SplitAt(text, '+')) {
    if (!ReadPart(part, isFirst, entry)) {
      LogError("Target entry \"{}\": \"{}\" has no usable value", text, part);
      return std::nullopt;
    }
    isFirst = false;
  }
  return entry;
}

} // namespace zestova
