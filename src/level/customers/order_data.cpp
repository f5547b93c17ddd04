/*
 * Translates between product codes and the item ids on a plate, and prices a set of ids. One table
 * serves both directions, so a new product needs a single row. The codes handed out are views of
 * that table's literals and stay valid.
 */
#include "level/customers/order_data.h"

#include "data/game_data.h"

namespace zestova {
namespace {

struct Order {
  std::string_view code;
  /// Ascending, padded with zeros.
  std::array<int, 4> ingredientIDs;
};

// Each id list must be unique, because CodeOf returns the first match.
constexpr Order CustomerOrderData[] = {
    {"M", {1, 3}},      {"MD1", {1, 3, 5}},   {"MD2", {1, 3, 6}},      {"MD1D2", {1, 3, 5, 6}}, {"A", {2, 4}},
    {"AD1", {2, 4, 7}}, {"AD2", {2, 4, 8}},   {"AD1D2", {2, 4, 7, 8}}, {"CD1", {2, 3}},         {"CD1D2", {2, 3, 4}},
    {"CD3", {2, 5}},    {"CD3D4", {2, 5, 6}}, {"S", {kSideOrderItem}}, {"D", {kDrinkItem}},
};

std::string_view CodeOf(const std::vector<int>& items) {
  for (const Order& order : CustomerOrderData) {
    if (IngredientIDs(order.code) == items) return order.code;
  }
  return {};
}

} // namespace

std::vector<int> IngredientIDs(std::string_view productCode) {
  for (const Order& order : CustomerOrderData) {
    if (order.code != productCode) continue;
    std::vector<int> ids(order.ingredientIDs.begin(), order.ingredientIDs.end());
    // Drops the padding: {1, 3, 0, 0} becomes {1, 3}, which can equal a real plate.
    std::erase(ids, 0);
    return ids;
  }
  return {};
}

std::string_view IdentifyProduct(const std::vector<int>& items) {
  return CodeOf(items).substr(0, 1);
}

std::string_view IdentifyProductDressing(const std::vector<int>& items) {
  const std::string_view code = CodeOf(items);
  // substr(1) throws on an empty view, hence the test.
  return code.empty() ? code : code.substr(1);
}

int CalculatePriceIndex(const std::vector<int>& items, int restaurant, const GameData& prices) {
  // The Steak House has one dish, and its first topping decides the price.
  const bool byTopping = restaurant == GameData::FirstRestaurantIndex;
  int price = 0;
  for (const int item : items) {
    // Other toppings are free. In the first restaurant {2, 3, 4} costs one main price through id
    // 3; elsewhere {1, 3, 5} does so through id 1.
    if (item == (byTopping ? 3 : 1)) price += prices.MainProductPrice;
    if (item == (byTopping ? 5 : 2)) price += prices.AptzProductPrice;
    if (item == kSideOrderItem) price += prices.SideProductPrice;
    if (item == kDrinkItem) price += prices.DrinkProductPrice;
  }
  return price;
}

} // namespace zestova
