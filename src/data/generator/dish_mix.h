#pragma once

#include <array>

namespace zestova {

class LevelMenu;
class Random;

/// How many dishes of each kind a level asks for, so that serving them all earns about its coin goal.
class DishMix {
public:
  static constexpr int tipPerDish = 2;
  using ByKind = std::array<int, 4>;

  DishMix(const LevelMenu& menu, ByKind prices, int coinGoal, Random& random);

  const ByKind& Counts() const { return counts_; }
  int Total() const;
  /// With every tip.
  int Coins() const;
  /// In percent of all dishes.
  float Share(int kind) const;

private:
  void Balance(const LevelMenu& menu);
  void Trim(const LevelMenu& menu, int coinGoal);

  ByKind prices_, counts_{};
};

} // namespace zestova
