/*
 * Turns taps on the worktop into a served order. Burger and side foods each have a flag that says
 * their half is done, and `CompleteOrderIfReady` pays and closes the order once both are set. A
 * wrong tap undoes both halves and the price, but leaves the order open. Arrows depend on the same
 * flags, so `RefreshHints` follows each change to them.
 */
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "sidegame/clocks/customer_timer.h"
#include "sidegame/counter/burger_stack.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {
namespace {

constexpr float kAfterServing = 1;

} // namespace

bool LevelGenerator::TakesTaps() const {
  return orderOpen_ && !Shared<PlayState>().levelOver;
}

void LevelGenerator::ClickedIngredient(int ingredient) {
  if (!TakesTaps()) return;
  // Must come before the list is read: the flag is also set when no burger was ordered, and the
  // list is then empty. An ingredient tapped in that case, or after the burger is done, counts as
  // wrong.
  if (mainFoodFoodChecked) return WrongTap();
  // The layer above the bottom bun is the one that counts. Other ingredients are ignored without a
  // penalty.
  if (ingredient != ingredientsList[1]) return;

  Shared<SoundManager>().Play_Ingredient();
  parts_.counter.plate->Play("IgredientArrival");
  for (const int layer : ingredientsList) parts_.counter.DeliveryHolder->Place(layer);
  // One tap places every layer and earns one point for each, so three layers with two side foods
  // come to 5.
  mealPrice += int(ingredientsList.size());
  mainFoodFoodChecked = true;
  CompleteOrderIfReady();
}

void LevelGenerator::ClickedSideFood(int index) {
  if (!TakesTaps()) return;
  // Nothing erased means that the side food wasn't ordered or has already been served.
  if (std::erase(sideFoodOrders, index + 1) == 0) return WrongTap();

  Image& served = *parts_.counter.DeliverySideFoodHolder[index];
  served.SetSprite(SideFoodSprite(index + 1));
  served.Self().Require<Animator>().Play("IgredientArrival");
  ++mealPrice;
  sideFoodChecked = sideFoodOrders.empty();
  CompleteOrderIfReady();
}

void LevelGenerator::WrongTap() {
  ShowResult("ui/cross");
  // The price goes back to 0 together with the food, or layers served again would be paid twice.
  mealPrice = 0;
  ResetMainFood();
  ResetSideFood();
  RefreshHints();
}

void LevelGenerator::ResetMainFood() {
  mainFoodFoodChecked = ingredientsList.empty();
  parts_.counter.DeliveryHolder->Clear();
}

void LevelGenerator::ResetSideFood() {
  // Serving erases from the working list, so the backup is what lets the same order start over.
  sideFoodOrders = sideFoodOrdersBackUp;
  sideFoodChecked = sideFoodOrders.empty();
  for (const Handle<Image>& slot : parts_.counter.DeliverySideFoodHolder) {
    slot->Self().Require<Animator>().Play("New State");
  }
}

void LevelGenerator::CompleteOrderIfReady() {
  orderOpen_ = !mainFoodFoodChecked || !sideFoodChecked;
  RefreshHints();
  if (orderOpen_) return;

  ShowResult("ui/tick");
  // The price is paid but not cleared here, as `GenerateNewOrder` still adds it to the meal
  // earnings.
  AddPointsToScore(mealPrice);
  Instance<CustomerTimer>()->StopCustomerTimer();
  parts_.counter.customer.animator->Play("CharacterHappyDeparting");
  Instance<CustomerTimer>()->ResetCustomerTimer();
  // The order stays closed during this second, so taps are dropped until the next one is drawn.
  After(kAfterServing, [this] { GenerateNewOrder(); });
  parts_.counter.FoodDeliveryHolder->Play("TrayDeparting");
  orderServed.Emit();
}

void LevelGenerator::AbandonOrder() {
  // Only closes the order; no new one is drawn from here.
  orderOpen_ = false;
  RefreshHints();
}

void LevelGenerator::ShowResult(std::string_view sprite) {
  parts_.counter.resultMark->SetSprite(sprite);
  parts_.counter.CorrectHolder->Play("CorrectArrival");
}

// The burger's arrow points at the one ingredient whose tap builds it.
void LevelGenerator::RefreshHints() {
  const PlayState& state = Shared<PlayState>();
  const bool hinting = TakesTaps() && (state.hintsPowerActive || state.tutorial);
  // Food numbers start at 1, so 0 matches none and hides all the arrows. The flags also guard the
  // reads, since an unfinished half has a list with something in it.
  const int ingredient = hinting && !mainFoodFoodChecked ? ingredientsList[1] : 0;
  const int side = hinting && !sideFoodChecked ? sideFoodOrders.front() : 0;
  for (int each = 1; each <= kIngredients; ++each) parts_.counter.ingredients[each - 1].arrow->Show(each == ingredient);
  for (int each = 1; each <= kSideFoods; ++each) parts_.counter.sideFoods[each - 1].arrow->Show(each == side);
}

} // namespace zestova::sidegame
