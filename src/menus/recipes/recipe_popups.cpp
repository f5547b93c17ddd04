/*
 * Fills the recipe list's rows and the single-recipe page from RecipeInfo values, and handles the
 * page's own Share and close buttons.
 */
#include "menus/recipes/recipe_popups.h"

#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "services/sharing/take_screenshot.h"

#include <algorithm>

namespace zestova {
namespace {

// Shorter than the wait behind the list's share button, because this one is pressed on a page that
// is already open.
constexpr float kShareWait = 0.1f;
constexpr Color kSilhouette = Color::Hex(0x14343c, 0.75f);

std::string Bulleted(const std::vector<std::string>& lines) {
  std::string text;
  // Only the first line goes without a leading line break; an empty list gives an empty text.
  for (const std::string& line : lines) text += (text.empty() ? "• " : "\n• ") + line;
  return text;
}

} // namespace

void RecipeBarConfig::Show(const RecipeInfo& recipe, int keysHad) const {
  const bool unlocked = recipe.isRecipeUnlocked;
  const float fill = float(keysHad) / kKeysPerRecipe;
  Log("PRogress:- {}", fill);
  titleTxt->Set(recipe.name);
  picture->color = unlocked ? kWhite : kSilhouette;
  fillBarFg->SetFill(fill);
  // The text is held to 0 through 3 keys, so a count of 5 would still read "3/3".
  progressTxt->Set(fmt::format("{}/{}", std::clamp(keysHad, 0, kKeysPerRecipe), kKeysPerRecipe));
  discpTxt->Set(unlocked ? "This Recipe is unlocked!\nDiscover more By Pressing ViewButton."
                         : fmt::format("Collect {} Keys to unlock this recipe.", recipe.keysNeeded));
  lockBtn->Self().Show(!unlocked);
  ShareBtn->Self().Show(unlocked);
  viewBtn->Self().Show(unlocked);
}

void RecipePopupConfig::OnEnabled() {
  // A recipe without a picture name leaves the image as it was.
  if (!myinfo.myImg.empty()) parts_.recpImg->SetSprite(myinfo.myImg);
  parts_.titleTxt->Set(myinfo.name);
  parts_.ingrediantsTxt->Set(Bulleted(myinfo.ingrediants));
  parts_.methodTxt->Set(Bulleted(myinfo.methodSteps));
}

void RecipePopupConfig::CloseRecipePopup() {
  Self().Require<Popup>().CloseAndHide();
}

void RecipePopupConfig::Share() {
  Instance<TakeScreenshot>()->TakeAShot(kShareWait);
}

} // namespace zestova
