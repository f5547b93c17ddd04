/*
 * Loads the recipe book from JSON in file order, then derives key costs and picture names from
 * each recipe's place in that order.
 */
#include "menus/recipes/recipe_info.h"

#include "engine/core/json_asset.h"

#include <nlohmann/json.hpp>

namespace zestova {

void RecipeData::SetNeededLevels() {
  int keys = 0;
  // The running total gives 3, 6, 9 and so on, so moving an entry in the JSON changes its cost.
  for (RecipeInfo& recipe : recipes) recipe.keysNeeded = keys += kKeysPerRecipe;
}

void RecipeData::SetImageRef() {
  int number = 0;
  for (RecipeInfo& recipe : recipes) recipe.myImg = "recipes/recipe-" + std::to_string(++number);
}

RecipeDataHandler::RecipeDataHandler() {
  const nlohmann::json book = ReadJsonAsset("recipes.json");
  for (const nlohmann::json& entry : book.at("recipes")) {
    myRecipe.recipes.push_back(
        {.name = entry.at("name"), .ingrediants = entry.at("ingredients"), .methodSteps = entry.at("steps")});
  }
  myRecipe.SetNeededLevels();
  myRecipe.SetImageRef();
}

} // namespace zestova
