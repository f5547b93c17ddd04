/*
 * Turns a product code and a topping number into the next code by searching a table of allowed
 * steps. A pair without a row means that the dish cannot take the topping.
 */
#include "kitchen/line/dish_codes.h"

#include "data/game_data.h"
#include "kitchen/open_kitchen.h"

namespace zestova {
namespace {

// For "M" and "A" either order ends alike: "M" with 2 gives "MD2", then 1 gives "MD1D2". "C" takes
// 2 only after 1.
struct ToppingStep {
  std::string_view before;
  int dressingID;
  std::string_view after;
};

// clang-format off
constexpr ToppingStep kToppingSteps[]{
    {"M", 1, "MD1"}, {"M", 2, "MD2"}, {"MD2", 1, "MD1D2"}, {"MD1", 2, "MD1D2"},
    {"A", 3, "AD1"}, {"A", 4, "AD2"}, {"AD2", 3, "AD1D2"}, {"AD1", 4, "AD1D2"},
    {"C", 1, "CD1"}, {"C", 3, "CD3"}, {"CD1", 2, "CD1D2"}, {"CD3", 4, "CD3D4"},
};
// clang-format on

} // namespace

std::string_view PlainDishCode(int restaurant, int dishKind) {
  if (restaurant == kSteakHouse) return "C";
  return dishKind == kMainDish ? "M" : "A";
}

std::optional<std::string> CodeWithTopping(std::string_view productCode, int dressingID) {
  for (const ToppingStep& step : kToppingSteps) {
    if (step.before == productCode && step.dressingID == dressingID) return std::string(step.after);
  }
  return std::nullopt;
}

} // namespace zestova
