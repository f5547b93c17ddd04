/*
 * Draws a burger in a fixed row of child pictures, either spread out to show each layer or stacked
 * layer by layer. Both ways use the same slots from the first one on, and Clear blanks them and
 * resets the stack's count and height.
 */
#include "sidegame/counter/burger_stack.h"

#include "sidegame/play/play_state.h"
#include "sidegame/popups/diner_look.h"

namespace zestova::sidegame {
namespace {

/// By ingredient, from 1.
constexpr std::array<float, kIngredients> kThickness{22, 0, 24, 12, 14, 18, 16, 15, 16, 16, 23, 18, 15, 14};

constexpr float kSpreadHeight = 190, kWidestGap = 80, kSmallestScale = 0.68f;
/// The first filling is the one to tap, so a tall burger opens above it.
constexpr float kOpening = 2.1f;

} // namespace

std::string IngredientSprite(int ingredient) {
  return fmt::format("diner/ingredient-{}", ingredient);
}

std::string SideFoodSprite(int sideFood) {
  return fmt::format("diner/side-{}", sideFood);
}

Image& BurgerStack::Slot(int index) const {
  // The children must be the slots themselves, in order from the bottom.
  return Self().Child(index).Require<Image>();
}

void BurgerStack::ShowSpreadOut(const std::vector<int>& ingredients) {
  Clear();
  const int count = int(ingredients.size());
  const float opening = count > 3 ? kOpening : 1;
  const float gaps = float(count - 2) + opening;
  // Five layers make 3 + 2.1 = 5.1 gaps of about 37, running from -95 to 95. Three layers would
  // get 95 each, so the limit of 80 applies.
  const float gap = std::min(kSpreadHeight / gaps, kWidestGap);
  float y = -gap * gaps / 2;
  for (int index = 0; index < count; ++index) {
    Slot(index).SetSprite(IngredientSprite(ingredients[index]));
    // Each layer beyond three takes off 0.07: five layers give 0.86, and from eight on the scale
    // stays at 0.68.
    Slot(index).Self().Place({0, y}).scale = Vec2(std::max(1 - 0.07f * float(count - 3), kSmallestScale));
    y += index == 1 ? gap * opening : gap;
  }
}

void BurgerStack::Place(int ingredient) {
  // The caller must stop at kTallestBurger layers; nothing here checks it.
  Image& slot = Slot(placed_++);
  slot.SetSprite(IngredientSprite(ingredient));
  slot.Self().Place({0, height_}).Require<Animator>().Play("IgredientArrival");
  // The next layer rests on this one: ingredient 1 lies at 0, a 3 on it at 22, and the one after
  // at 46.
  height_ += kThickness.at(ingredient - 1);
}

void BurgerStack::Clear() {
  for (int index = 0; index < kTallestBurger; ++index) Slot(index).SetSprite("");
  placed_ = 0;
  height_ = 0;
}

} // namespace zestova::sidegame
