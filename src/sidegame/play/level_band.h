#pragma once

namespace zestova::sidegame {

/// What is in play on a level.
struct LevelBand {
  int maxNumberOfCharachters;
  int maxNumberOfIngredientsPerOrder;
  int numberOfUnlockedIngredients;
};

inline constexpr int kFreezeLevel = 11, kAddTimeLevel = 21;

LevelBand BandOf(int level);

} // namespace zestova::sidegame
