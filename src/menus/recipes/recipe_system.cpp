/*
 * Tracks which recipes the saved key count has unlocked and opens the recipe popups. The win popup
 * talks to it through two signals: the first asks for a text and notes whether a recipe was just
 * earned, the second shows the announcement if so. Until that announcement, recpInProgress_ stays
 * on the earned recipe; CheckRecipeStatus then moves it on.
 */
#include "menus/recipes/recipe_system.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "level/end/recipe_signals.h"
#include "menus/recipes/recipe_popups.h"
#include "services/sharing/take_screenshot.h"

namespace zestova {
namespace {

/// Long enough for the recipe's popup to open.
constexpr float kShareWait = 0.6f;

} // namespace

void RecipeSystem::OnCreated() {
  // recpInProgress_ and the popups' buttons point into this vector, so it must not be refilled or
  // resized afterwards.
  recpInfo_ = RecipeDataHandler().myRecipe.recipes;
  CheckRecipeStatus();
  RecipeSignals& winPopup = Shared<RecipeSignals>();
  winPopup.getUnlockRecipyTxt.Connect(*this, [this](std::string& text) { text = GetUnlockRecipyTxt(); });
  winPopup.showRecipyUnlockPopup.Connect(*this, &RecipeSystem::ShowRecipyUnlockPopup);
}

void RecipeSystem::CheckRecipeStatus() {
  keysCount_ = Prefs().GetInt(SharedPreferences::Keys);
  recpInProgress_ = nullptr;
  for (RecipeInfo& recipe : recpInfo_) {
    recipe.isRecipeUnlocked = keysCount_ >= recipe.keysNeeded;
    // The first locked recipe is the one in progress. With 7 keys, the recipes at 3 and 6 are
    // unlocked and the one at 9 is in progress; with all unlocked it stays null.
    if (!recipe.isRecipeUnlocked && !recpInProgress_) recpInProgress_ = &recipe;
  }
}

int RecipeSystem::KeysTowards(const RecipeInfo& recipe) const {
  // With 7 keys and a recipe at 9, this gives 7 - 9 + 3 = 1 key of three.
  return keysCount_ - recipe.keysNeeded + kKeysPerRecipe;
}

std::string RecipeSystem::GetUnlockRecipyTxt() {
  canShowUnlockPopup_ = false;
  if (!recpInProgress_) return "";
  // Only the count is refreshed, not the statuses: going from 7 to 9 keys must leave
  // recpInProgress_ on the recipe to announce.
  keysCount_ = Prefs().GetInt(SharedPreferences::Keys);
  canShowUnlockPopup_ = keysCount_ >= recpInProgress_->keysNeeded;
  if (canShowUnlockPopup_) return "Congrats! New Recipe Unlocked.";
  return fmt::format("Collect {}/{} Keys to Unlock New Recipe.", KeysTowards(*recpInProgress_), kKeysPerRecipe);
}

void RecipeSystem::ShowRecipyUnlockPopup() {
  // The exchange uses up the announcement, so a second signal does nothing until a new text has
  // been asked for.
  if (!std::exchange(canShowUnlockPopup_, false)) return;
  Prefs().SetFlag(SharedPreferences::RecipeAwailableToView, true);
  recipeUnlockPopup_ = AddRecipeUnlockPopup(Game().Canvas(), *this, *recpInProgress_);
  // Comes after the popup is built, because it moves recpInProgress_ to the next recipe or to
  // null.
  CheckRecipeStatus();
}

void RecipeSystem::OpenRecipeList() {
  if (Prefs().Flag(SharedPreferences::RecipeAwailableToView)) {
    Prefs().SetFlag(SharedPreferences::RecipeAwailableToView, false);
  }
  if (!recipeList_) recipeList_ = AddRecipeList(Game().Canvas(), *this, recpInfo_);
  for (std::size_t index = 0; index < recpInfo_.size(); ++index) {
    const RecipeInfo& recipe = recpInfo_[index];
    const int had = recipe.isRecipeUnlocked ? kKeysPerRecipe : &recipe == recpInProgress_ ? KeysTowards(recipe) : 0;
    recipeList_->recipeBars[index].Show(recipe, had);
  }
  recipeList_->Self().Show().Wake();
}

void RecipeSystem::OpenRecipePopup(const RecipeInfo& selectedRecipe) {
  if (!recipePopup_) recipePopup_ = AddRecipePopup(Game().Canvas());
  recipePopup_->myinfo = selectedRecipe;
  // The page reads myinfo when it is enabled, so myinfo is set first, and hiding before showing
  // refreshes a page that is already open.
  recipePopup_->Self().Hide().Show().Wake();
}

void RecipeSystem::ShareBtnPressed(const RecipeInfo& selectedRecipe) {
  OpenRecipePopup(selectedRecipe);
  Instance<TakeScreenshot>()->TakeAShot(kShareWait);
}

void RecipeSystem::CloseRecipeList() {
  recipeList_->Self().Require<Popup>().CloseAndHide();
}

void RecipeSystem::CloseRecipeUnlock() {
  // Destroyed rather than hidden, as its content is fixed to one recipe.
  recipeUnlockPopup_->CloseAndDestroy();
}

void RegisterRecipes(Run& run) {
  run.AddService<RecipeSystem>("RecipeSystem");
}

} // namespace zestova
