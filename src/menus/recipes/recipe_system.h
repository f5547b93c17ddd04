#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "menus/recipes/recipe_info.h"

namespace zestova {

class Popup;
class RecipeList;
class RecipePopupConfig;

/// The run-long recipe collection. Keys unlock the recipes one by one, so nothing is stored for a recipe.
/// Its three popups are made when they are needed, on the screen that is open.
class RecipeSystem : public Component {
public:
  /// What the win popup says about the next recipe; nothing once all are unlocked.
  std::string GetUnlockRecipyTxt();
  /// Only if the last text announced a new recipe.
  void ShowRecipyUnlockPopup();
  void OpenRecipeList();
  void OpenRecipePopup(const RecipeInfo& selectedRecipe);
  void ShareBtnPressed(const RecipeInfo& selectedRecipe);
  void CloseRecipeList();
  void CloseRecipeUnlock();

  void OnCreated() override;

private:
  void CheckRecipeStatus();
  int KeysTowards(const RecipeInfo& recipe) const;

  std::vector<RecipeInfo> recpInfo_;
  const RecipeInfo* recpInProgress_ = nullptr;
  int keysCount_ = 0;
  bool canShowUnlockPopup_ = false;
  Handle<RecipeList> recipeList_;
  Handle<Popup> recipeUnlockPopup_;
  Handle<RecipePopupConfig> recipePopup_;
};

void RegisterRecipes(Run& run);

} // namespace zestova
