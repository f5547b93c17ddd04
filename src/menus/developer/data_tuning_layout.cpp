/*
 * Builds the data-tuning screen from three cards: goals and upgrades on the left, figures and
 * order lists on the right. Each builder creates its controls and puts their handles into one
 * shared Parts. BuildDataTuning passes that to TestDataGenerator at the very end, because the
 * generator keeps its own copy and would miss any handle filled in later. Positions are measured
 * from the centre of the parent, with y growing upwards.
 */
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/kit/controls.h"
#include "engine/kit/kit.h"
#include "engine/scene/screens.h"
#include "menus/developer/test_data_generator.h"
#include "services/look/developer_banner.h"

namespace zestova {
namespace {

using Parts = TestDataGenerator::Parts;

constexpr std::array kKindNames{"Main", "Appetizer", "Drink", "Side"};
constexpr float kTextSize = 20, kRow = 33;
// The three cards form one block. Goals reaches from -367 to 279 in height; Figures shares its top
// at 279 and Orders its bottom at -367. Goals ends at x -195 and the other two begin at -189, so
// changing one size means moving its neighbours.
constexpr Vec2 kGoalsAt{-425, -44}, kGoalsSize{460, 646};
constexpr Vec2 kFiguresAt{233, 104}, kFiguresSize{844, 350};
constexpr Vec2 kOrdersAt{233, -220}, kOrdersSize{844, 294};

Object& AddCard(Object& canvas, std::string name, Vec2 at, Vec2 size) {
  Object& card = canvas.AddChild(std::move(name), at, size);
  card.Add<Image>("ui/card-cream");
  return card;
}

void AddCaption(Object& card, std::string_view caption, Vec2 left) {
  AddNote(card, caption, left, kTextSize).style.align = Align::Left;
}

// The dash stands until the first generation, when TestDataGenerator::SetDisplayedUi writes the
// value.
Text& AddFigure(Object& card, std::string name, Vec2 at) {
  Text& figure = AddLabel(card, "-", at, 22, {96, 0});
  figure.Self().name = std::move(name);
  return figure;
}

/// Only shows; the generator decides for itself what is in play.
Toggle& AddIndicator(Object& card, std::string name, std::string_view label, Vec2 at, bool on = false) {
  Toggle& toggle = AddToggle(card, std::move(name), label, at);
  toggle.Self().scale = Vec2(0.8f);
  toggle.label->style.size = 25;
  toggle.SetOn(on);
  toggle.SetEnabled(false);
  return toggle;
}

void AddGoals(Object& card, Parts& parts) {
  // Entry 0 is a prompt, so the restaurants start at option 1. SelectRestaurant takes the 1 off
  // again, and both must go through restaurantUnlockOrder in the same order.
  std::vector<std::string> restaurants{"Restaurant..."};
  for (const int id : GameData::restaurantUnlockOrder) restaurants.emplace_back(GameData::kDisplayNames[id]);
  parts.restaurant = AddDropDown(card, "Restaurant", restaurants, {0, 278}, 410);
  parts.levelNumberField = AddTextField(card, "Level", "", {-60, 220}, 110);
  parts.coinNeededField = AddTextField(card, "Coins", "", {155, 220}, 100);
  AddCaption(card, "Level", {-196, 220});
  AddCaption(card, "Coin goal", {4, 220});
  // No handler is connected yet when these texts are set, so the generator reads the coin goal
  // itself in OnCreated.
  parts.levelNumberField->SetText("1");
  parts.coinNeededField->SetText("300");
  // SelectDifficultyMode and SelectMainTarget work with the option numbers, so the order of these
  // entries must match theirs. For example, option 2 is Medium in the first list and Dishes in the
  // second.
  parts.difficulty = AddDropDown(card, "Difficulty", {"Difficulty...", "Easy", "Medium", "Hard"}, {-105, 162}, 200);
  parts.mainTarget = AddDropDown(card, "MainTarget", {"Target...", "Coins", "Dishes", "Likes"}, {105, 162}, 200);

  AddCaption(card, "Upgrades, 0 to 2", {-202, 112});
  AddNote(card, "Kitchen", {45, 112}, kTextSize);
  AddNote(card, "Product", {155, 112}, kTextSize);
  // The four rows lie at y 70, 15, -40 and -95. Main and Drink start switched on and stay so, as
  // SelectCurrentLevel sets only the other two.
  for (int kind = 0; kind < kDishKindCount; ++kind) {
    const float y = 70 - 55.f * float(kind);
    parts.dishesUnlock[kind] =
        AddIndicator(card, Key("Dish", kind), kKindNames[kind], {-184, y}, kind == kMainDish || kind == kDrink);
    parts.kitchenUpgrades[kind] = AddTextField(card, Key("Kitchen", kind), "", {45, y}, 100);
    parts.productUpgrades[kind] = AddTextField(card, Key("Product", kind), "", {155, y}, 100);
    // A field without a whole number stops the generation, so each starts at 0, which means no
    // upgrade.
    parts.kitchenUpgrades[kind]->SetText("0");
    parts.productUpgrades[kind]->SetText("0");
  }
  AddCaption(card, "Toppings in play", {-202, -140});
  // The order is that of the indices in SelectCurrentLevel: 0 and 1 for the main dish, 2 for the
  // appetizer. The indicators lie at x -184, -56 and 72.
  for (int topping = 0; const char* label : {"Main 1", "Main 2", "Appetizer"}) {
    parts.toppingUnlocked[topping] = AddIndicator(card, Key("Topping", topping), label, {-184 + 128 * topping, -176});
    ++topping;
  }
  parts.status = AddNote(card, "", {0, -214}, kTextSize, {410, 0});
  parts.status->style.color = Color::Hex(0xc8321e);
  parts.status->Self().name = "Status";
  parts.getDataBtn = AddButton(card, "GetDataBtn", "Generate", {0, -268}, Hue::Green, {260, 78});
}

void AddDishTable(Object& card, Parts& parts) {
  constexpr float kTop = 140, kFirstColumn = -130, kColumn = 150;
  // The tuples hold references, so assigning through a constant row still fills the arrays in
  // parts.
  const std::tuple<const char*, const char*, Parts::ByKind<Text>&> rows[] = {
      {"Price", "Price", parts.itemProductPrice},
      {"Seconds for one", "CookingTime", parts.cookingTimeTxt},
      {"Seconds for all", "PrepTime", parts.prepTimeTxt}};
  // The well backs four lines, the heading and three rows, at y 140, 107, 74 and 41. Its centre is
  // therefore one and a half rows below the heading, at 90.5, and the extra 12 leaves a margin.
  AddImage(card, "ui/well", {0, kTop - 1.5f * kRow}, {kFiguresSize.x - 40, 4 * kRow + 12});
  for (int kind = 0; kind < kDishKindCount; ++kind)
    AddNote(card, kKindNames[kind], {kFirstColumn + kColumn * float(kind), kTop}, kTextSize);
  float y = kTop;
  for (const auto& [caption, name, texts] : rows) {
    // The y is lowered here, inside the argument, and the figures below use the lowered value to
    // stay on the caption's line.
    AddCaption(card, caption, {-385, y -= kRow});
    for (int kind = 0; kind < kDishKindCount; ++kind)
      texts[kind] = AddFigure(card, Key(name, kind), {kFirstColumn + kColumn * float(kind), y});
  }
}

void AddTotals(Object& card, Parts& parts) {
  constexpr int kRows = 5;
  // Here too each tuple refers to a handle in parts, which the loop below fills. The order of the
  // entries decides where they appear.
  const std::tuple<const char*, const char*, Handle<Text>&> totals[] = {
      {"Customers", "CustomerCount", parts.customerCountTxt},
      {"Customer delay", "CustomerDelay", parts.customerDelaytxt},
      {"Serving delay", "ServingDelay", parts.servingDelay},
      {"Cooking time", "TimeWithoutDelay", parts.timeWithoutDelayTxt},
      {"Total time", "TotalTime", parts.totalTimeToCook},
      {"Coins with tips", "TotalCoins", parts.totalCoinsTxt},
      {"Without tips", "ObtainableCoins", parts.obtainableCoinsTxt},
      {"Tips", "TipAmount", parts.tipAmountTxt},
      {"Likes", "LikeAmount", parts.likeAmountTxt},
      {"Dishes", "DishAmount", parts.dishAmountTxt},
      {"One star", "Stars1", parts.StarsAmountTxt[0]},
      {"Two stars", "Stars2", parts.StarsAmountTxt[1]},
      {"Three stars", "Stars3", parts.StarsAmountTxt[2]},
      {"Stars for key", "KeyStars", parts.keyStarNumberTxt}};
  for (int index = 0; const auto& [caption, name, text] : totals) {
    // The entries fill columns of five from top to bottom. Tips has index 7, so it goes to column
    // 1, row 2, with its caption at (-122, -72) and its figure 205 further right. The last column
    // has only four.
    const Vec2 left{-392 + 270 * (index / kRows), -6 - kRow * float(index % kRows)};
    AddCaption(card, caption, left);
    text = AddFigure(card, name, left + Vec2(205, 0));
    ++index;
  }
}

Text& AddList(Object& card, std::string name, std::string_view caption, float y) {
  constexpr Vec2 kSize{kOrdersSize.x - 40, 104};
  // The well is 104 high, so its top is 52 above the centre and the caption sits 14 above that.
  // The lists at 54 and -80 leave 30 between their wells, which is the room for the second
  // caption.
  AddCaption(card, caption, {-392, y + 66});
  AddImage(card, "ui/well", {0, y}, kSize);
  Text& list = AddNote(card, "", {0, y}, kTextSize, kSize - Vec2(24, 14));
  list.Self().name = std::move(name);
  return list;
}

void BuildDataTuning(Run& run) {
  Object& canvas = run.Canvas();
  AddBackground(canvas, "loading/background-1");
  AddDeveloperBanner(run, "Data tuning",
                     "<color=#c8321e>This screen writes to the save.</color> Generating replaces the restaurant's "
                     "kitchen and product upgrades, so start the game with a spare --data-dir.");
  Parts parts;
  AddGoals(AddCard(canvas, "Goals", kGoalsAt, kGoalsSize), parts);
  Object& figures = AddCard(canvas, "Figures", kFiguresAt, kFiguresSize);
  AddDishTable(figures, parts);
  AddTotals(figures, parts);
  Object& orders = AddCard(canvas, "Orders", kOrdersAt, kOrdersSize);
  parts.orderTxtField = AddList(orders, "Codes", "Product codes", 54);
  parts.customersOrdersTxt = AddList(orders, "CustomersOrders", "Customers' orders", -80);
  // The generator's handlers use these controls, so all of them must exist by now.
  canvas.AddChild("TestDataGenerator").Add<TestDataGenerator>(run, parts);
}

} // namespace

void RegisterDataTuningScreen(Run& run) {
  // The two names match the first part of the sprite paths used here, as in loading/background-1
  // and ui/card-cream.
  run.Screens().Register("DataTuning", {BuildDataTuning, {"loading", "ui"}});
}

} // namespace zestova
