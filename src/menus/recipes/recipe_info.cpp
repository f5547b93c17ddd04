#include "menus/recipes/recipe_info.h"

#include "engine/core/files.h"

#include <nlohmann/json.hpp>

namespace zestova {

std::vector<RecipeInfo> ReadRecipes() {
  const nlohmann::json book = nlohmann::json::parse(ReadAsset("recipes.json"));
  std::vector<RecipeInfo> recipes;
  for (const nlohmann::json& entry : book.at("recipes")) {
    recipes.push_back({.name = entry.at("name"),
                       .keysNeeded = entry.at("keysNeeded"),
                       .myImg = entry.at("picture"),
                       .ingrediants = entry.at("ingredients"),
                       .methodSteps = entry.at("steps")});
  }
  return recipes;
}

} // namespace zestova
