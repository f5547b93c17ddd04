#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zestova {

class GameData;

inline constexpr int kSideOrderItem = 10;
inline constexpr int kDrinkItem = 11;

/// The ascending item ids that satisfy a product code such as "MD1"; none for an unknown code.
std::vector<int> IngredientIDs(std::string_view productCode);

/// The product letter of ascending item ids, and their topping suffix. Together they give the product code.
std::string IdentifyProduct(const std::vector<int>& items, int restaurant);
std::string IdentifyProductDressing(std::string_view productType, const std::vector<int>& items);

/// What the items cost at the current prices.
int CalculatePriceIndex(const std::vector<int>& items, int restaurant, const GameData& prices);

} // namespace zestova
