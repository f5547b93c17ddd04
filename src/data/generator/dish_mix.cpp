/*
 * Draws random dishes until their prices and tips reach the coin goal, then corrects the mix in
 * two steps. Balance moves dishes between kinds to respect the menu's share limits, and Trim
 * removes dishes that earn too much. Both work on the counts that Coins, Total and Share read, so
 * each step sees the effect of the one before. After construction the mix no longer changes.
 */
#include "data/generator/dish_mix.h"

#include "data/game_data.h"
#include "data/generator/level_menu.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <numeric>

namespace zestova {
namespace {

// A pass takes at most one dish of each kind, so this also caps the trim at 31 dishes per kind.
constexpr int kTrimPasses = 31;
/// The trim lets the coins exceed the goal, and a share its limit, by this much.
constexpr int kSpareCoins = 10;
constexpr float kSpareShare = 3;

} // namespace

// Even at price 0 a dish adds its tip of 2, so the drawing comes to an end. A goal of 0 or less
// leaves the mix empty.
DishMix::DishMix(const LevelMenu& menu, ByKind prices, int coinGoal, Random& random) : prices_(prices) {
  // A damaged save could hold a negative price, with which the goal would never be reached.
  for (int& price : prices_) price = std::max(price, 0);
  while (Coins() < coinGoal) ++counts_[random.Pick(menu.Kinds())];
  // Balance comes first because moving a dish to a kind with another price changes the coins,
  // which Trim then compares with the goal.
  Balance(menu);
  Trim(menu, coinGoal);
}

int DishMix::Total() const {
  return std::reduce(counts_.begin(), counts_.end());
}

// The tips are the start value of the sum: 3 dishes at 10 and 2 at 5 give 10 + 30 + 10 = 50.
int DishMix::Coins() const {
  return std::inner_product(counts_.begin(), counts_.end(), prices_.begin(), tipPerDish * Total());
}

float DishMix::Share(int kind) const {
  // The check for zero also keeps an empty mix from dividing by zero.
  return counts_[kind] == 0 ? 0 : float(counts_[kind]) * 100 / float(Total());
}

// The total stays the same. With 10 dishes and a limit of 30, a count of 5 hands 2 dishes to the
// next kind. There is one round only, and the last kind hands its surplus to the main dish, which
// may end above its limit.
void DishMix::Balance(const LevelMenu& menu) {
  const std::vector<int>& kinds = menu.Kinds();
  for (std::size_t position = 0; position < kinds.size(); ++position) {
    const int kind = kinds[position], next = kinds[(position + 1) % kinds.size()];
    while (Share(kind) > menu.ShareLimit(kind)) {
      --counts_[kind];
      ++counts_[next];
    }
  }
}

// Goes from the last kind to the main dish, which loses one in every pass while it has any. The
// coins are checked between passes, not between dishes, so the last pass may take them below the
// goal.
void DishMix::Trim(const LevelMenu& menu, int coinGoal) {
  for (int pass = 0; pass < kTrimPasses; ++pass) {
    if (Coins() <= coinGoal + kSpareCoins) return;
    for (auto kind = menu.Kinds().rbegin(); kind != menu.Kinds().rend(); ++kind) {
      const bool losesOne = *kind == kMainDish || Share(*kind) > menu.ShareLimit(*kind) + kSpareShare;
      if (losesOne && counts_[*kind] > 0) --counts_[*kind];
    }
  }
  Log("breaking the loop since its already itrated 30 times");
}

} // namespace zestova
