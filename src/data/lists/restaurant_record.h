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

  /// It holds every entry that the restaurant needs, and each target entry and upgrade price can be read.
  bool IsCompleteFor(int restaurant) const;
  bool operator==(const PlistRawBinaryVar&) const = default;
};

/// What an upgrade item's first and second upgrade cost.
struct UpgradeCosts {
  int first = 0, second = 0;
};
/// An upgrade price entry, "850,1000": two numbers, neither below zero. Nothing for anything else.
std::optional<UpgradeCosts> ParseUpgradeCosts(std::string_view entry);

/// Nothing, with the reason in the log, unless the list is complete.
std::optional<PlistRawBinaryVar> SetDataFromDictionary(const PropertyList& dictionary, int resNum);

} // namespace zestova
