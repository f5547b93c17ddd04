#pragma once

#include <string_view>
#include <vector>

namespace zestova {

class GameData;

inline constexpr int kSideOrderItem = 10;
inline constexpr int kDrinkItem = 11;

/// The ascending item ids that satisfy a product code such as "MD1"; none for an unknown code.
std::vector<int> IngredientIDs(std::string_view productCode);
/// A code is a product letter followed by its toppings.
bool HasTopping(std::string_view productCode);

/// What the items cost at the current prices.
int CalculatePriceIndex(const std::vector<int>& items, int restaurant, const GameData& prices);

} // namespace zestova
