/*
 * Lays out the diner's worktop and hands back a DinerCounter with handles to the parts that play
 * changes. AddDinerCounter adds the wall, customer and counter, then lets AddOrderBoard and
 * AddTray fill in the same struct by reference, while AddStand and AddTub return one button with
 * its arrow. Ingredients and side foods are numbered from 1, but the arrays that hold them start
 * at 0. Later pictures cover earlier ones unless a z below zero brings them forward, so the order
 * of the calls matters.
 */
#include "engine/kit/ornaments.h"
#include "sidegame/counter/burger_stack.h"
#include "sidegame/counter/counter.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kCustomerAt{196, 80};
constexpr Vec2 kBoardAt{-196, 296}, kOrderedBurgerAt{-46, -4};
// Side food rows on the board run down from 131 in steps of 75: 131, 56, -19 and -94.
constexpr float kOrderedSideX = 101, kOrderedSideTop = 131, kOrderedSideStep = 75;
constexpr Vec2 kTrayAt{0, -44}, kPlateAt{-108, 0};
constexpr std::array<Vec2, kSideFoods> kServedSidesAt{{{58, 52}, {152, 56}, {198, 22}, {104, 8}}};
constexpr float kTrayAway = 820;
constexpr float kStandY = -266, kStandStep = 178;
constexpr int kTubsInRow = 5;
constexpr Vec2 kTubStep{147, 114};
constexpr float kFirstTubY = -366;

void AddOrderBoard(Object& parent, DinerCounter& counter) {
  Object& board = Named(AddImage(parent, "diner/order-board", kBoardAt), "OrderHolder").Self().Hide();
  AnimateWhenShown(board, "Arriving").Track(board, Property::Scale, {{0, 0.3f}, {0.3f, 1, Ease::OutBack}});
  counter.orderBoard = board;
  counter.MainMealOrder = AddBurgerStack(board, "MainMealOrder", kOrderedBurgerAt);
  Object& note = board.AddChild("NoBurger", kOrderedBurgerAt);
  AddImage(note, "diner/plate", {0, -26}, {190, 76});
  AddNote(note, "No burger, thanks!", {0, 62}, 30, {190, 90});
  counter.noBurgerNote = note;
  Object& sides = board.AddChild("SideFoodOrder");
  for (int side = 0; side < kSideFoods; ++side) {
    const Vec2 at{kOrderedSideX, kOrderedSideTop - kOrderedSideStep * float(side)};
    counter.SideFoodOrder[side] = AddImage(sides, "", at, {78, 76});
  }

  // Kept at alpha 0 rather than hidden, since the CorrectArrival state brings it up and fades it
  // out again by 0.8 s.
  Object& result = board.AddChild("CorrectHolder", {0, 20});
  result.alpha = 0;
  AddImage(result, "ui/glow", {}, Vec2(330));
  counter.resultMark = AddImage(result, "ui/tick", {}, Vec2(150));
  counter.CorrectHolder = result.Add<Animator>();
  counter.CorrectHolder->State("CorrectArrival")
      .Track(result, Property::Scale, {{0, 0.2f}, {0.22f, 1, Ease::OutBack}})
      .Track(result, Property::Alpha, {{0.6f, 1}, {0.8f, 0}});
}

void AddTray(Object& parent, DinerCounter& counter) {
  Object& tray = parent.AddChild("FoodDeliveryHolder", kTrayAt);
  tray.position.z = -2;
  // Starts where TrayArriving begins, so no tray is seen before the first arrival.
  tray.flourish.offset.x = -kTrayAway;
  Named(AddImage(tray, "diner/tray"), "Tray");
  counter.FoodDeliveryHolder = tray.Add<Animator>();
  counter.FoodDeliveryHolder->State("TrayArriving")
      .Track(tray, Property::OffsetX, {{0, -kTrayAway}, {0.25f, 0, Ease::Out}});
  // The tray waits 0.65 s and leaves to the right, and then TrayArriving starts it again at -820,
  // so a fresh tray seems to come in from the left.
  counter.FoodDeliveryHolder->State("TrayDeparting")
      .Track(tray, Property::OffsetX, {{0.65f, 0}, {1, kTrayAway, Ease::In}, {1.04f, kTrayAway}})
      .Then("TrayArriving");

  Object& plate = Named(AddImage(tray, "diner/plate", kPlateAt), "Plate").Self();
  counter.plate = plate.Add<Animator>();
  counter.plate->State("IgredientArrival").Track(plate, Property::Scale, {{0, 1}, {0.1f, 1.07f}, {0.25f, 1}});
  counter.plate->State("IgredientDeparting").Track(plate, Property::Scale, {{0, 0.85f}, {0.2f, 1}});
  // A child of the plate, so the pile swells with it when the plate's scale is animated.
  counter.DeliveryHolder = AddBurgerStack(plate, "DeliveryHolder", {0, 14});

  Object& sides = tray.AddChild("DeliverySideFoodHolder");
  for (int side = 0; side < kSideFoods; ++side) {
    counter.DeliverySideFoodHolder[side] = AddDroppingSlot(sides, kServedSidesAt[side]);
    counter.DeliverySideFoodHolder[side]->Self().scale = Vec2(0.9f);
  }
}

FoodButton WithArrow(Button& button, float height) {
  Object& arrow = Named(AddImage(button.Self(), "ui/arrow", {0, height}, {66, 80}), "Arrow").Self().Hide();
  arrow.position.z = -3;
  Bob(arrow, 16, 0.6f);
  return {button, arrow};
}

FoodButton AddTub(Object& holder, int ingredient, bool unlocked) {
  // Tubs fill rows of five and a shorter last row is centred: with three tubs in it the columns
  // are -1, 0 and 1, while a full row runs from -2 to 2, or -294 to 294 in x.
  const int row = (ingredient - 1) / kTubsInRow, inRow = std::min(kTubsInRow, kIngredients - row * kTubsInRow);
  const float column = float((ingredient - 1) % kTubsInRow) - float(inRow - 1) / 2;
  Button& button = AddPictureButton(holder, Key("Ingredient", ingredient), "diner/tub",
                                    {kTubStep.x * column, kFirstTubY - kTubStep.y * float(row)});
  button.area = Rect::Around({}, kTubStep);
  if (unlocked) {
    const bool isBun = ingredient < kFirstFilling;
    // A filling is drawn twice, at -1 and 14, so the tub looks heaped; a bun is drawn once.
    if (!isBun) AddImage(button.Face(), IngredientSprite(ingredient), {0, -1}).Self().scale = Vec2(0.66f);
    const float y = ingredient == kTopBun ? -4 : isBun ? 4 : 14;
    AddImage(button.Face(), IngredientSprite(ingredient), {0, y}).Self().scale = Vec2(0.66f);
  } else {
    AddImage(button.Face(), "diner/tub-lid");
    button.SetEnabled(false);
  }
  return WithArrow(button, 72);
}

FoodButton AddStand(Object& holder, int side) {
  // Sides count from 1 to 4, so 2.5 centres them: -267, -89, 89 and 267.
  const Vec2 at{kStandStep * (float(side) - 2.5f), kStandY + 40};
  Button& button = AddPictureButton(holder, Key("SideFood", side), "", at, {kStandStep, 150});
  AddImage(button.Face(), "diner/side-stand", {0, -40});
  AddImage(button.Face(), SideFoodSprite(side), {0, 6});
  return WithArrow(button, 92);
}

} // namespace

void AddDinerWall(Object& parent) {
  Named(AddImage(parent, "diner/wall"), "BG");
}

DinerCounter AddDinerCounter(Object& parent, int unlockedIngredients) {
  AddDinerWall(parent);
  // Added before the counter picture, which covers the lower body; the arms have a z of -1 and
  // stay in front.
  DinerCounter counter{.customer = AddCustomer(parent, kCustomerAt)};
  Object& top = Named(AddImage(parent, "diner/counter"), "RestorantHolder").Self();
  AddOrderBoard(parent, counter);
  AddTray(parent, counter);
  counter.tips = top.AddChild("Tips");

  Object& stands = parent.AddChild("SideFoodsHolder");
  for (int side = 1; side <= kSideFoods; ++side) counter.sideFoods[side - 1] = AddStand(stands, side);
  Object& tubs = parent.AddChild("IngredientsHolder");
  for (int ingredient = 1; ingredient <= kIngredients; ++ingredient) {
    counter.ingredients[ingredient - 1] = AddTub(tubs, ingredient, ingredient <= unlockedIngredients);
  }
  return counter;
}

} // namespace zestova::sidegame
