#pragma once

#include <string_view>
#include <vector>

namespace zestova {

class GameData;

inline constexpr int kSideOrderItem = 10;
inline constexpr int kDrinkItem = 11;

/// The ascending item ids that satisfy a product code such as "MD1"; none for an unknown code.
std::vector<int> IngredientIDs(std::string_view productCode);
/// The two halves of the code that ascending item ids satisfy, such as "M" and "D1". Both are empty when there is none.
std::string_view IdentifyProduct(const std::vector<int>& items);
std::string_view IdentifyProductDressing(const std::vector<int>& items);

/// What the items cost at the current prices.
int CalculatePriceIndex(const std::vector<int>& items, int restaurant, const GameData& prices);

} // namespace zestova
