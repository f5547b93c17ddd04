#pragma once

#include "data/generator/dish_mix.h"

#include <string>
#include <vector>

namespace zestova {

/// The level's product codes: `firstOrders`, then the dishes of the mix in random order. No code stands three times in
/// a row while another kind is left.
std::vector<std::string> DrawProductCodes(const LevelMenu& menu, const DishMix& mix,
                                          std::vector<std::string> firstOrders, Random& random);

/// One order string for each customer, who takes the next `fewestCodes` codes or one more.
std::vector<std::string> GroupIntoCustomers(const std::vector<std::string>& codes, int fewestCodes, Random& random);

} // namespace zestova
