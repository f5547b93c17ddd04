/*
 * Lays out the order board: the wanted dishes at the top, the tray in the middle and eight dish
 * buttons below. `MiniGame` finds layouts, slots and ordered dishes by child index, so the order
 * in which children are added here is part of how it works.
 */
#include "sidegame/counter/counter.h"
#include "sidegame/order_board/mini_game.h"
#include "sidegame/order_board/order_generator.h"
#include "sidegame/order_board/order_handlers.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

constexpr Vec2 kOrderAt{0, 340}, kTrayAt{0, -44}, kDishSize{130, 130};
/// How far each layout lifts its first slot and lowers its last.
constexpr std::array<float, kLayouts> kSlants{0, 22, -22, 10};

// Offsets that are centred on zero: three items at step 150 stand at -150, 0 and 150, two at -75
// and 75.
float Spread(int index, int count, float step) {
  return step * (float(index) - float(count - 1) / 2);
}

Object& AddLayouts(Object& tray, std::string name, int slots) {
  Object& layouts = tray.AddChild(std::move(name), {0, 36});
  for (const float slant : kSlants) {
    Object& layout = layouts.AddChild("Layout").Hide();
    for (int slot = 0; slot < slots; ++slot) {
      // The negated slant makes the first slot the high one: with slant 22, three slots lie at 22,
      // 0 and -22, two at 11 and -11.
      AddImage(layout, "", {Spread(slot, slots, 150), Spread(slot, slots, -slant)}, kDishSize);
    }
  }
  return layouts;
}

} // namespace

void AddOrderedDish(Object& parent, int dish, int index, int count) {
  Object& picture = AddImage(parent, DishSprite(dish), {Spread(index, count, 180), 0}, kDishSize).Self();
  picture.Add<CustomerOrder>(dish, Named(AddImage(picture, "", {44, -48}, Vec2(72)), "OrderStatus"));
}

void BuildOrderBoardScreen(Run& run) {
  Object& canvas = run.Canvas();
  AddDinerWall(canvas);
  AddImage(canvas, "diner/counter");
  Object& panel = AddImage(canvas, "ui/panel", kOrderAt, {kPanelWidth, 300}).Self();
  AddRibbon(panel, "Serve in order", {0, 136}, 520);
  panel.AddChild("CustomerOrderMenu", {0, -8}).Add<OrderGenerator>();

  Object& tray = AddImage(canvas, "diner/tray", kTrayAt).Self();
  Object& two = AddLayouts(tray, "TwoOrderCombinations", 2);
  MiniGame& board = tray.Add<MiniGame>(two, AddLayouts(tray, "ThreeOrderCombinations", 3));
  run.SetInstance(board);
  for (int dish = 1; dish <= kDishes; ++dish) {
    // Dishes 1 to 4 form the upper row at x -264, -88, 88 and 264, and 5 to 8 repeat those places
    // in the lower row.
    const Vec2 at{Spread((dish - 1) % 4, 4, 176), dish <= 4 ? -310 : -500};
    Button& button = AddPictureButton(canvas, Key("Dish", dish), "ui/card-cream", at, Vec2(172));
    AddImage(button.Face(), DishSprite(dish), {0, 4}, kDishSize);
    const auto& handler = button.Self().Add<ItemTapHandler>(dish);
    // The closure holds references, so board and handler must both exist whenever the button is
    // clicked.
    button.clicked.Connect(board, [&board, &handler] { board.AddOrder(handler.Id); });
  }
}

} // namespace zestova::sidegame
