// The half of CustomerController that takes items, pays and says goodbye.

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_voice.h"
#include "level/customers/order_bubble.h"
#include "level/customers/order_data.h"
#include "level/effects/level_effects.h"
#include "level/introductions.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr int kTip = 2;
// Counted from the start of the walk in, not from sitting down.
constexpr double kSecondsForTip = 16;
/// What an item buys from a customer who is owed more.
constexpr float kPatiencePerItem = 5;
// A share of the whole bar, while kPatiencePerItem is in the units of currentCustomerPatience. The
// bubble keeps its own figure, so both must be raised.
constexpr float kBarPerItem = 0.17f;

} // namespace

// Sorting comes first because the order table is compared id by id in ascending order. A plate of
// {5, 1, 3} becomes {1, 3, 5}, which gives "M" and "D1" and so the code "MD1". A plate that
// matches no product gives an empty code and is refused.
bool CustomerController::ReceiveOrder(std::vector<int>& items) {
  std::ranges::sort(items);
  const std::string_view productDressing = IdentifyProductDressing(items);
  const std::string code = std::string(IdentifyProduct(items)).append(productDressing);
  if (code.empty() || !Owes(code)) return false;

  // The dressing is a view into the static order table, not into the items, so it can still be
  // read after this.
  items.clear();
  if (!productDressing.empty()) Prefs().Add(keys::C_ToppingsServed, 1);
  CountDish();
  TakeItem(code);
  return true;
}

bool CustomerController::ReceiveSideOrder() {
  if (!Owes("S")) return false;
  CountDish();
  TakeItem("S");
  return true;
}

bool CustomerController::ReceiveDrinkOrder() {
  if (!Owes("D")) return false;
  // A drink adds to SoldDishes as a dish does, but has its own two counters in place of the dish
  // ones.
  for (const keys::Name counter : {keys::SoldDishes, keys::AC_ServdDrnk, keys::C_DrinksServed}) Prefs().Add(counter, 1);
  TakeItem("D");
  return true;
}

void CustomerController::CountDish() {
  for (const keys::Name counter : {keys::SoldDishes, keys::AC_ServdDishs, keys::C_DishesServed})
    Prefs().Add(counter, 1);
}

// The item is counted before this runs, so that the heads-up display lights a star with the item that earns it.
void CustomerController::TakeItem(std::string_view productCode) {
  parts.animation->StartCollectOrderAnimation();
  // Must precede the settlement, which may call Leave, where CheckCustomerCoins reads this count.
  ++totalProductsReceived_;
  UpdateCustomerRemainingOrderDisplay(productCode);
  parts.gameController->dishSold.Emit();
  SettleCurrentItemCost(
      CalculatePriceIndex(IngredientIDs(productCode), parts.gameController->selectdRes, Shared<GameData>()));
}

void CustomerController::UpdateCustomerRemainingOrderDisplay(std::string_view productCode) {
  // The code must be in the order, which the Receive methods check through Owes, as erasing the
  // end iterator is undefined. If a code is owed twice, one goes per call. The view must not point
  // into customerOrder, because Strike reads it after the erase.
  customerOrder.erase(std::ranges::find(customerOrder, productCode));
  parts.requestBubble->Strike(productCode);
}

void CustomerController::SettleCurrentItemCost(int cost) {
  // Judged for each item, not once per visit. An item costing 20 and served at 16 seconds adds 20
  // to moneyMade, 2 to tipEarned and 22 to totalMoneyMade; after that it adds just the 20.
  const int tip = Time().now - creationTime <= kSecondsForTip ? kTip : 0;
  LevelState& level = Shared<LevelState>();
  level.moneyMade += cost;
  level.tipEarned += tip;
  level.totalMoneyMade += cost + tip;
  parts.gameController->coinsEarned.Emit(cost + tip);
  ShowFloatingText(Game(), Key("+", cost + tip), ServingPoint());

  // The served item has already been struck off, so an empty order here means that it was the last
  // one. That item adds no patience, and GiveLike judges what was left.
  if (!customerOrder.empty()) {
    parts.voice->PlaySfx(SoundsType::CollectOrder);
    currentCustomerPatience += kPatiencePerItem;
    parts.requestBubble->ChangePatience(kBarPerItem);
    return;
  }

  parts.voice->PlaySfx(SoundsType::Leave);
  Leave();
  Prefs().Add(keys::AC_ServdCust, 1);
  Prefs().Add(keys::C_CustomerServed, 1);
  if (tip > 0) Prefs().Add(keys::AC_tipCollect, 1);
}

void CustomerController::Leave() {
  if (isLeaving) return;
  isLeaving = true;
  isOnSeat = false;
  // One who is sent away on the way in must not go on to sit down.
  Stop(visit_);

  const MainGameController& controller = *parts.gameController;
  if (customerID <= 0) Introduction(Prefs(), controller.selectdRes, controller.currentResLevel).MarkFirstCustomerLeft();
  GiveLike();
  Prefs().SetInt(keys::NoOfRemainingCustomers, std::max(Prefs().GetInt(keys::NoOfRemainingCustomers) - 1, 0));
  CheckCustomerCoins();
  Start(WalkOut());
}

void CustomerController::GiveLike() {
  // Patience exactly at the threshold still earns the like.
  if (currentCustomerPatience < patienceForLikes_) {
    Log("NO LIKES.");
    parts.requestBubble->HideLikeIcon();
    return;
  }
  for (const keys::Name counter : {keys::LikesFromCustomers, keys::AC_likeCustomers, keys::C_Likes})
    Prefs().Add(counter, 1);
  parts.gameController->likeEarned.Emit();
  parts.requestBubble->WaveLikeIcon();
}

void CustomerController::CheckCustomerCoins() {
  // One item is enough: a customer who took part of the order and then left still sets the first
  // flag for the seat.
  const bool leavesCoins = totalProductsReceived_ > 0;
  Prefs().SetFlag(leavesCoins ? keys::isCustomerLeaving[mySeat] : keys::isCoinsCollected[mySeat], true);
}

} // namespace zestova
