/*
 * Draws the customers and what they order. `GenerateNewOrder` picks a customer, wipes the last
 * order, draws a burger, side foods or both, and then opens the order for taps. The lists filled
 * here are what the serving methods compare taps with.
 */
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "sidegame/counter/burger_stack.h"
#include "sidegame/play/level_generator.h"

#include <algorithm>
#include <numeric>

namespace zestova::sidegame {
namespace {

constexpr int kSmallestBurger = 3;
/// The last customer is out of sight by then.
constexpr float kDressingDelay = 0.33f;

} // namespace

// Both ends are included. The range must hold a value besides `last`, or the loop never ends; with
// 0 to 1 and a last of 0, the result is always 1.
int LevelGenerator::DrawOtherThan(int last, int low, int high) {
  int drawn = last;
  while (drawn == last) drawn = Rng().Range(low, high + 1);
  return drawn;
}

void LevelGenerator::GenerateNewOrder() {
  PlayState& state = Shared<PlayState>();
  if (state.levelOver) return;
  parts_.counter.plate->Play("IgredientDeparting");
  lastCharacter = currentCharacter = DrawOtherThan(lastCharacter, 0, band_.maxNumberOfCharachters - 1);
  After(kDressingDelay, [this] { NewCharacter(); });

  ingredientsList.clear();
  sideFoodOrdersBackUp.clear();
  parts_.counter.MainMealOrder->Clear();
  for (const Handle<Image>& slot : parts_.counter.SideFoodOrder) slot->SetSprite("");
  // Banks the price of the order just finished and sets it to 0 for the next one in the same step.
  state.mealEarningFinal += std::exchange(mealPrice, 0);

  const int sideFoods = std::exchange(firstOrder, false) ? 0 : Rng().Range(0, kSideFoods + 1);
  // Without side foods there is always a burger, so no order is empty, and the first order is a
  // burger alone. An order without a burger is always followed by one that has it.
  const bool burger = sideFoods == 0 || Rng().Range(0, 2) == 1 || lastNumberofMainMealOrders == 0;
  lastNumberofMainMealOrders = burger;
  if (burger) MainMealOrded();
  parts_.counter.noBurgerNote->Show(!burger);
  SideMealOrder(sideFoods);

  // Both resets read the lists drawn above, so they must come after the drawing and before the
  // order opens.
  ResetMainFood();
  ResetSideFood();
  orderOpen_ = true;
  RefreshHints();
}

void LevelGenerator::NewCharacter() {
  if (currentCharacter < 0 || currentCharacter >= kCustomerTypes) return;
  // Each type owns a run of `kLooksOfType` looks, and the draw stays inside it while avoiding the
  // one worn last.
  const int first = currentCharacter * kLooksOfType;
  int& look = lastLook_.at(currentCharacter);
  look = DrawOtherThan(look, first, first + kLooksOfType - 1);
  parts_.counter.customer.rig->ChangeCharacter(look);
}

void LevelGenerator::MainMealOrded() {
  // A band maximum of 1 is raised to 3, so the size is always 3; a maximum of 10 gives 3 to 10
  // layers, buns included.
  const int size = Rng().Range(kSmallestBurger, std::max(band_.maxNumberOfIngredientsPerOrder, kSmallestBurger) + 1);
  ingredientsList = {kBottomBun};
  while (std::ssize(ingredientsList) < size - 1) {
    // A second bottom bun may part the fillings, but never lies right under the top.
    const int lowest = std::ssize(ingredientsList) == size - 2 ? kFirstFilling : kBottomBun;
    const int drawn = DrawOtherThan(ingredientsList.back(), lowest, band_.numberOfUnlockedIngredients);
    // A drawn top bun is thrown away and the loop draws again, which keeps it for the very end.
    // Neighbouring layers always differ.
    if (drawn != kTopBun) ingredientsList.push_back(drawn);
  }
  ingredientsList.push_back(kTopBun);
  parts_.counter.MainMealOrder->ShowSpreadOut(ingredientsList);
}

void LevelGenerator::SideMealOrder(int count) {
  sideFoodOrdersBackUp.resize(kSideFoods);
  std::iota(sideFoodOrdersBackUp.begin(), sideFoodOrdersBackUp.end(), 1);
  Rng().Shuffle(sideFoodOrdersBackUp);
  // Cutting a shuffled 1 to 4 down to `count` gives side foods without repeats, such as {3, 1} for
  // two.
  sideFoodOrdersBackUp.resize(count);
  for (const int side : sideFoodOrdersBackUp) parts_.counter.SideFoodOrder[side - 1]->SetSprite(SideFoodSprite(side));
}

} // namespace zestova::sidegame
