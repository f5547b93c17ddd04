/*
 * These tests follow the recipes that keys unlock, from the announcement after a win to the recipe
 * page and the list. Wins are not played: WinWith stores a number of keys and sends the two
 * signals that the recipe system answers, so a screen must be open before it is called. A new
 * recipe comes with every third key, and what has been announced is remembered.
 */
#include "engine/draw/text.h"
#include "level/end/recipe_signals.h"
#include "menus/recipes/recipe_system.h"
#include "support/journey.h"

namespace zestova {
namespace {

struct Recipes : Journey {
  /// What the win popup does after a level that leaves the player with that many keys.
  std::string WinWith(int keys) {
    Prefs().SetInt("Keys", keys);
    std::string text;
    // The listener writes its answer into the string passed along, so text is filled when Emit
    // returns.
    Shared<RecipeSignals>().getUnlockRecipyTxt.Emit(text);
    Shared<RecipeSignals>().showRecipyUnlockPopup.Emit();
    return text;
  }
};

TEST_F(Recipes, EveryThirdKeyAnnouncesOneOnce) {
  Prefs().SetInt("Keys", 3);
  OpenEmptyScreen();
  // Four keys are one past the recipe at three, hence 1/3.
  EXPECT_EQ(WinWith(4), "Collect 1/3 Keys to Unlock New Recipe.");
  EXPECT_FALSE(Shown("RecipeUnlockPopup"));

  EXPECT_EQ(WinWith(6), "Congrats! New Recipe Unlocked.");
  EXPECT_TRUE(Prefs().Flag("RecipeAwailableToView"));
  Tap("View");
  // Six keys unlock the second recipe, which has index 1.
  EXPECT_EQ(TextOf("RecipePopup/Body/Trim/ribbon"), RecipeDataHandler().myRecipe.recipes[1].name);
  Tap("Close");
  WaitUntilGone("RecipePopup");
  Tap("Close");
  WaitUntilGone("RecipeUnlockPopup");

  // The same six keys again must not repeat the announcement; the count towards the next recipe
  // starts at 0.
  EXPECT_EQ(WinWith(6), "Collect 0/3 Keys to Unlock New Recipe.");
  EXPECT_EQ(WinWith(215), "Congrats! New Recipe Unlocked.") << "bought keys may jump past a recipe";
  EXPECT_EQ(WinWith(215), "");
}

TEST_F(Recipes, APanelStepsBackWhileATallerOneCoversIt) {
  OpenEmptyScreen();
  WinWith(3);
  Tap("View");
  Wait(0.5);
  // The covered panel is only made transparent and not closed, so it can come back once the taller
  // one is gone.
  EXPECT_EQ(Require("RecipeUnlockPopup").alpha, 0);
  EXPECT_EQ(Require("RecipePopup").alpha, 1);

  Tap("Close");
  WaitUntilGone("RecipePopup");
  EXPECT_EQ(Require("RecipeUnlockPopup").alpha, 1);
  EXPECT_EQ(Require("RecipeUnlockPopup/Body/Trim").alpha, 1);
}

TEST_F(Recipes, TheListShowsProgressAndSharesOnceHoweverOftenItWasOpened) {
  Prefs().SetInt("Keys", 4);
  Prefs().SetFlag("RecipeAwailableToView", true);
  OpenEmptyScreen();
  Instance<RecipeSystem>()->OpenRecipeList();
  // Opening the list a second time would reveal buttons wired up twice, since one tap on Share
  // would then share twice.
  Tap("Close");
  WaitUntilGone("RecipeList");
  Instance<RecipeSystem>()->OpenRecipeList();
  EXPECT_FALSE(Prefs().Flag("RecipeAwailableToView"));
  // Of four keys, three went into the first recipe and one counts towards the second, which stays
  // locked.
  EXPECT_TRUE(Shown("1/3"));
  EXPECT_TRUE(Shown("Recipe2/Lock"));
  EXPECT_FALSE(Shown("Recipe2/View"));

  Tap("Recipe1/Share");
  Wait(2);
  EXPECT_TRUE(Shown("RecipePopup"));
  EXPECT_EQ(script.shares.size(), 1u);
}

TEST_F(Recipes, TheListScrollsToTheLastAndEveryPageFits) {
  Prefs().SetInt("Keys", 90);
  OpenEmptyScreen();
  Instance<RecipeSystem>()->OpenRecipeList();
  Wait(0.5);
  // Ninety keys unlock 30 recipes. The limit of 20 drags ends the loop if the last one never comes
  // into reach, and the tap below then fails.
  for (int drags = 0; drags < 20 && !CanTap("Recipe30/View"); ++drags) Drag({640, 580}, {640, 180});
  Tap("Recipe30/View");

  // The handler is declared in the loop head so that it outlives the references into its recipes.
  for (const RecipeDataHandler book; const RecipeInfo& recipe : book.myRecipe.recipes) {
    Instance<RecipeSystem>()->OpenRecipePopup(recipe);
    for (const char* section : {"Ingredients/Text", "Method/Text"}) {
      Object& text = Require(section);
      EXPECT_LE(text.Require<Text>().Extent().y, text.size.y) << recipe.name;
    }
  }
}

} // namespace

} // namespace zestova
