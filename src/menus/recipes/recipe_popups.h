#pragma once

#include <span>

#include "engine/scene/component.h"
#include "menus/recipes/recipe_info.h"

namespace zestova {

class Button;
class Image;
class Popup;
class RecipeSystem;
class Text;

/// One row of the recipe list.
struct RecipeBarConfig {
  Handle<Image> picture, fillBarFg;
  Handle<Text> titleTxt, discpTxt, progressTxt;
  Handle<Button> lockBtn, ShareBtn, viewBtn;

  /// `keysHad` counts within the last three keys before the recipe.
  void Show(const RecipeInfo& recipe, int keysHad) const;
};

/// The popup with a row for each recipe. The recipe service fills it before each opening.
class RecipeList : public Component {
public:
  std::vector<RecipeBarConfig> recipeBars;
};

/// The popup that spells one recipe out. It shows `myinfo` whenever it opens.
class RecipePopupConfig : public Component {
public:
  struct Parts {
    Handle<Image> recpImg;
    Handle<Text> titleTxt, ingrediantsTxt, methodTxt;
  };

  explicit RecipePopupConfig(Parts parts) : parts_(std::move(parts)) {}

  RecipeInfo myinfo;

  void Share();
  void CloseRecipePopup();
  void OnEnabled() override;

private:
  Parts parts_;
};

// The rows and the new-recipe popup refer to the service's own recipes, which last for the run.
RecipeList& AddRecipeList(Object& canvas, RecipeSystem& system, std::span<const RecipeInfo> recipes);
RecipePopupConfig& AddRecipePopup(Object& canvas);
Popup& AddRecipeUnlockPopup(Object& canvas, RecipeSystem& system, const RecipeInfo& recipe);

} // namespace zestova
