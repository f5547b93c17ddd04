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

struct RecipeData {
  /// In the order in which they unlock.
  std::vector<RecipeInfo> recipes;

  /// The book's two rules: a recipe for every third key, and pictures numbered like the recipes.
  void SetNeededLevels();
  void SetImageRef();
};

/// The recipe book, as read from assets/recipes.json.
struct RecipeDataHandler {
  RecipeDataHandler();

  RecipeData myRecipe;
};

} // namespace zestova
