#pragma once

#include "data/lists/property_list.h"

#include <vector>

namespace zestova {

/// The version of the lists that ship with the game.
inline constexpr std::string_view kBuiltInListVersion = "V0.0";

/// One restaurant's data list.
struct PlistRawBinaryVar {
  std::string version{kBuiltInListVersion};
  /// A target entry for each level: while it has never been won, and afterwards.
  std::vector<std::string> plistTargets, plistTargets2;
  /// "first,second" for each upgrade item.
  std::vector<std::string> kitchenUpgradePrices, productUpgradePrices;

  /// It holds every entry that the restaurant needs, and each target entry can be read.
  bool IsCompleteFor(int restaurant) const;
  bool operator==(const PlistRawBinaryVar&) const = default;
};

/// Nothing, with the reason in the log, unless the list is complete.
std::optional<PlistRawBinaryVar> SetDataFromDictionary(const PropertyList& dictionary, int resNum);

} // namespace zestova
