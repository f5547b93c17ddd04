#pragma once

#include <string>
#include <vector>

namespace zestova {

inline constexpr int kKeysPerRecipe = 3;

struct RecipeInfo {
  std::string name;
  int keysNeeded = 0;
  bool isRecipeUnlocked = false;
  std::string myImg;
  std::vector<std::string> ingrediants;
  std::vector<std::string> methodSteps;
};

/// The recipes of assets/recipes.json, in the order in which they unlock.
std::vector<RecipeInfo> ReadRecipes();

} // namespace zestova
