/*
 * Works out what a level has in play by counting the thresholds it has reached.
 */
#include "sidegame/play/level_band.h"

#include "sidegame/play/play_state.h"

#include <algorithm>
#include <array>

namespace zestova::sidegame {
namespace {

constexpr std::array kNewCustomerLevels{5, 15, 25, 35, 45};
constexpr std::array kNewIngredientLevels{14, 18, 22, 26, 30, 34, 38, 42};
constexpr int kFirstCustomers = 2, kFirstIngredients = 6, kTallBurgerLevel = 50;

} // namespace

// A threshold counts from its own level on: level 22 has reached two customer and three ingredient
// steps, giving 4 customers and 9 ingredients.
LevelBand BandOf(int level) {
  const auto reached = [level](const auto& levels) {
    return int(std::ranges::upper_bound(levels, level) - levels.begin());
  };
  return {kFirstCustomers + reached(kNewCustomerLevels), level >= kTallBurgerLevel ? kTallestBurger : 1,
          kFirstIngredients + reached(kNewIngredientLevels)};
}

} // namespace zestova::sidegame
