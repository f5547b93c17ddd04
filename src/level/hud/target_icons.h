#pragma once

#include <string_view>
#include <utility>

namespace zestova {

/// The sprite of a target kind as the level data names it; empty for any other name.
constexpr std::string_view TargetIcon(std::string_view kind) {
  constexpr std::pair<std::string_view, std::string_view> kIcons[] = {
      {"coins", "ui/coin"},           {"likes", "ui/like"},     {"dishes", "ui/dish"}, {"time", "ui/clock"},
      {"nlc", "ui/no-lost-customer"}, {"trash", "ui/no-trash"}, {"burn", "ui/no-burn"}};
  for (const auto& [name, sprite] : kIcons) {
    if (name == kind) return sprite;
  }
  return {};
}

} // namespace zestova
