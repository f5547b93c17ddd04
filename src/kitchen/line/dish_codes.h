#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zestova {

/// Ingredient sources are numbered 1 to 4, and each adds its own number to a dish as an item id.
constexpr int BaseSourceOf(int dishKind) {
  return dishKind + 1;
}
constexpr int RawSourceOf(int dishKind) {
  return dishKind + 3;
}
constexpr bool IsBaseSource(int factoryID) {
  return factoryID <= 2;
}
constexpr int KindOfSource(int factoryID) {
  return (factoryID - 1) % 2;
}

/// "M", "A" or the Steak House's "C".
std::string_view PlainDishCode(int restaurant, int dishKind);

/// The product code of a dish once topping 1 to 4 is added; nothing when the dish cannot take it.
std::optional<std::string> CodeWithTopping(std::string_view productCode, int dressingID);

} // namespace zestova
