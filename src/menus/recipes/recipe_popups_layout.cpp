/*
 * Builds the three recipe popups: the scrolling list, the page for one recipe and the new-recipe
 * announcement. The list and the page start hidden and are filled by RecipeSystem and
 * RecipePopupConfig each time they open, while the announcement gets its recipe's name and picture
 * at once. Buttons on the rows and the announcement call back into RecipeSystem with a reference
 * to their recipe, so the recipes must outlive these popups and stay where they are in memory.
 */
#include "menus/recipes/recipe_popups.h"

#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/recipes/recipe_system.h"
#include "menus/widgets/prize_cards.h"
#include "menus/widgets/row_list.h"

namespace zestova {
namespace {

constexpr Vec2 kListPanelSize{1060, 620}, kListAt{0, -16}, kListSize{970, 496};
constexpr float kRowHeight = 140, kRowTextLeft = -270;

constexpr Vec2 kPagePanelSize{1180, 620};
constexpr Vec2 kPictureAt{-330, 152}, kPictureSize{420, 190};
constexpr Vec2 kIngredientsAt{-330, -106}, kIngredientsSize{410, 306};
constexpr Vec2 kMethodAt{214, -26}, kMethodSize{640, 470};

constexpr Vec2 kUnlockPanelSize{680, 540}, kUnlockPictureAt{0, 30};

Popup& AddFrame(Object& canvas, std::string name, std::string title, Vec2 size) {
  return AddPopupFrame(canvas.AddChild(std::move(name)).Hide(),
                       {.title = std::move(title), .size = size, .closeState = "PopUpClose", .closeSeconds = 0.66f});
}

RecipeBarConfig AddRecipeBar(ScrollView& list, RecipeSystem& system, const RecipeInfo& recipe) {
  // Names count from 1: the first row finds no children in the list and becomes number 1.
  Object& row = AddRow(list, Key("Recipe", list.Content().ChildCount() + 1), kRowHeight);
  RecipeBarConfig bar;
  AddImage(row, "ui/card", {-370, 0}, {172, 118});
  bar.picture = AddImage(row, recipe.myImg, {-370, 2}, {140, 94});
  bar.titleTxt = AddRowTitle(row, {kRowTextLeft, 34}, 318);
  bar.discpTxt = AddRowNote(row, {kRowTextLeft, -20}, 23, {476, 62});
  bar.fillBarFg = AddBar(row, "Progress", {144, 32}, {116, 36}, Hue::Gold);
  bar.progressTxt = AddLabel(row, "", {150, 34}, 23);
  AddImage(row, "ui/key", {80, 32}, Vec2(46));

  bar.ShareBtn = AddButton(row, "Share", "", {250, 0}, Hue::Blue, {84, 72});
  AddImage(bar.ShareBtn->Face(), "ui/share", {0, 4}, Vec2(42));
  bar.viewBtn = AddButton(row, "View", "View", {372, 0}, Hue::Green, {156, 72});
  // Lock and View share one spot at the row's right end. RecipeBarConfig::Show leaves just one of
  // them visible, depending on whether the recipe is unlocked.
  Button& lock = AddPictureButton(row, "Lock", "ui/lock", {372, 2}, Vec2(76));
  bar.lockBtn = lock;

  // The lambdas keep a reference, not a copy, so they pass on the recipe's state at the time of
  // the click.
  bar.ShareBtn->clicked.Connect(system, [&system, &recipe] { system.ShareBtnPressed(recipe); });
  bar.viewBtn->clicked.Connect(system, [&system, &recipe] { system.OpenRecipePopup(recipe); });
  // A locked recipe opens nothing; the lock only shakes.
  lock.clicked.Connect(lock, [&lock] { PunchRotation(lock.Self(), 18, 0.5f, Clock::Real); });
  return bar;
}

Text& AddSection(Object& body, std::string heading, Vec2 at, Vec2 size, float textSize, float bottomRoom) {
  Object& well = body.AddChild(heading, at, size);
  well.Add<Image>("ui/well");
  AddLabel(AddImage(well, "ui/plate-teal", {0, size.y / 2 - 6}, {210, 44}).Self(), heading, {0, 3}, 24);
  // The text box starts 40 below the well's top, clear of the heading plate, and ends bottomRoom +
  // 4 above its bottom. For the method, 470 high with a bottomRoom of 40, that is a box 386 high
  // centred at 2.
  Text& text = AddNote(well, "", {0, bottomRoom / 2 - 18}, textSize, size - Vec2(48, bottomRoom + 44));
  text.style.align = Align::Left;
  return text;
}

} // namespace

RecipeList& AddRecipeList(Object& canvas, RecipeSystem& system, std::span<const RecipeInfo> recipes) {
  Popup& popup = AddFrame(canvas, "RecipeList", "Recipes", kListPanelSize);
  ScrollView& scroll = AddRowList(popup.Body(), "Recipes", kListAt, kListSize);
  popup.closeButton->clicked.Connect(system, &RecipeSystem::CloseRecipeList);
  auto& list = popup.Self().Add<RecipeList>();
  // Rows are added in recipe order because RecipeSystem::OpenRecipeList matches rows and recipes
  // by index.
  for (const RecipeInfo& recipe : recipes) list.recipeBars.push_back(AddRecipeBar(scroll, system, recipe));
  return list;
}

RecipePopupConfig& AddRecipePopup(Object& canvas) {
  Popup& popup = AddFrame(canvas, "RecipePopup", "Recipe", kPagePanelSize);
  Object& body = popup.Body();
  AddImage(body, "ui/card", kPictureAt, kPictureSize);
  AddImage(body, "ui/glow", kPictureAt, Vec2(190));
  // The picture and both texts start empty; RecipePopupConfig::OnEnabled fills them from myinfo.
  auto& page = popup.Self().Add<RecipePopupConfig>(
      RecipePopupConfig::Parts{AddImage(body, "", kPictureAt + Vec2(0, 4), {300, 166}), popup.title,
                               AddSection(body, "Ingredients", kIngredientsAt, kIngredientsSize, 25, 8),
                               AddSection(body, "Method", kMethodAt, kMethodSize, 34, 40)});
  // The button reaches about 20 over the lower edge of the method's well. The bottomRoom of 40
  // given to that section keeps its text above the button.
  AddButton(body, "Share", "Share", {kMethodAt.x, -280}, Hue::Blue, {220, 78}, "ui/share")
      .clicked.Connect(page, &RecipePopupConfig::Share);
  popup.closeButton->clicked.Connect(page, &RecipePopupConfig::CloseRecipePopup);
  return page;
}

Popup& AddRecipeUnlockPopup(Object& canvas, RecipeSystem& system, const RecipeInfo& recipe) {
  // Unlike the frames from AddFrame, this one is not hidden first, since it is built at the moment
  // it has to appear.
  Popup& popup = AddPopupFrame(
      canvas.AddChild("RecipeUnlockPopup"),
      {.title = "New Recipe!", .size = kUnlockPanelSize, .closeState = "CloseRecipeUnlock", .closeSeconds = 1.9f});
  Object& body = popup.Body();
  AddCelebration(body, kUnlockPictureAt, 420);
  AddImage(body, recipe.myImg, kUnlockPictureAt + Vec2(0, 20), {310, 230});
  Object& plate = AddImage(body, "ui/plate-teal", {0, -108}, {480, 66}).Self();
  AddLabel(plate, recipe.name, {0, 4}, 32, {430, 0});
  AddNote(body, "has joined your recipe book.", {0, -164}, 28, {520, 0});
  AddButton(body, "View", "View", {0, -244}, Hue::Green, kMainButtonSize, "ui/book")
      .clicked.Connect(system, [&system, &recipe] { system.OpenRecipePopup(recipe); });
  popup.closeButton->clicked.Connect(system, &RecipeSystem::CloseRecipeUnlock);
  popup.Self().Wake();
  return popup;
}

} // namespace zestova
