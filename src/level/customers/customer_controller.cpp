/*
 * Carries a customer through one visit: walking in from the left, waiting in the seat while
 * patience drains, and walking out to the right. Arrive starts it, and one routine, kept in
 * visit_, covers both the walk in and the wait; WalkOut is a separate last stretch that gives the
 * seat back. Patience is drained in the waiting routine but refilled in OnFrame. OnEnabled resets
 * what an earlier visit left in the figure.
 */
#include "level/customers/customer_controller.h"

#include "data/game_data.h"
#include "data/generator/target_handler.h"
#include "data/lists/list_text.h"
#include "data/restaurants.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/controller/customer_supply.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_animation.h"
#include "level/customers/customer_voice.h"
#include "level/customers/order_bubble.h"
#include "level/effects/falling_candy.h"
#include "level/seats.h"

#include <algorithm>
#include <cmath>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

/// The way in and out lies this far from the middle, where the widest screen shows nothing of the widest figure.
constexpr float kOffScreen = 12.9f;
/// Over this longer way, a customer still reaches each seat 1.1 to 3.1 s after it sets off, within 0.2 s of the time
/// that 6 units a second would take from x -11, just off a 16:9 window.
constexpr float kSpeed = 6.8f;
constexpr float kStandingRise = 0.2f;
// Around the rise of 0.2, the walk swings between 0.075 and 0.325 above the seat's height.
constexpr float kBobHeight = 0.125f;

// At this rate a patience of 60 lasts 50 s.
constexpr float kDrainPerSecond = 1.2f;
constexpr float kPatienceLostPerLevel = 0.25f;
/// Everything in the pizza kitchen takes longer.
constexpr float kExtraTime = 8;

} // namespace

void CustomerController::Arrive(int seat, int number) {
  mySeat = seat;
  customerID = number;
  parts.candyRain->SetEnabled(false);
  Self().Place({-kOffScreen, kSeatPositions.at(seat).y}).Show();
  StarMovingCustomerTashreef();
  // Comes after Show, since OnEnabled empties the order and resets the bubble.
  SetCustomerOrder();
}

void CustomerController::OnEnabled() {
  Self().name = Key("Customer_", Rng().Range(100, 10000));
  creationTime = Time().now;
  customerPatience = currentCustomerPatience = StartingPatience();
  patienceForLikes_ = customerPatience / 2;
  isOnSeat = isLeaving = isPatiencePause = false;
  totalProductsReceived_ = 0;
  customerOrder.clear();
  Shared<LevelState>().canShowLeavingMsg = false;
  parts.blackImg->Hide();
  parts.requestBubble->Reset();
}

float CustomerController::StartingPatience() const {
  const bool forLikes = Shared<GameData>().MainTarget == "likes";
  const float base = forLikes ? GameData::CustomerPatienceInLikesLevels : GameData::CustomerPatienceNormal;
  const float extra = parts.gameController->selectdRes == kPizzeria ? kExtraTime : 0;
  // A currentResLevel of 8 costs 2 units; in the pizzeria the extra 8 turns that into 6 above the
  // base.
  return base - kPatienceLostPerLevel * float(parts.gameController->currentResLevel) + extra;
}

void CustomerController::SetCustomerOrder() {
  const GameData& level = Shared<GameData>();
  const auto& orders =
      Shared<LevelState>().canUseExtraCustomersOrder ? level.outOfCustomersOrder : level.customersOrder;
  // customerID is the index into the list, which must be long enough for it. A code listed twice
  // is owed twice.
  for (const std::string_view code : SplitAt(orders.at(customerID), ',')) customerOrder.emplace_back(code);
  parts.requestBubble->DisplayCustomerOrder(customerOrder, parts.gameController->selectdRes);
}

bool CustomerController::Owes(std::string_view productCode) const {
  return std::ranges::find(customerOrder, productCode) != customerOrder.end();
}

Vec2 CustomerController::ServingPoint() const {
  // Arrive has already put the seat through at(), so it is not checked again here.
  return kSeatPositions[mySeat];
}

void CustomerController::StarMovingCustomerTashreef() {
  visit_ = Start(goToSeat());
}

Routine CustomerController::goToSeat() {
  timeVariance_ = Rng().Fraction();
  co_await WalkTo(kSeatPositions[mySeat].x);

  // Removes the overshoot of the last step and the bob.
  Self().Place(kSeatPositions[mySeat]);
  isOnSeat = true;
  parts.animation->SitDown(kStandingRise);
  parts.voice->PlaySfx(SoundsType::Arive);
  parts.requestBubble->Open(Shared<GameData>().MainTarget == "likes");
  co_await PatienceBar();
}

Routine CustomerController::WalkTo(float x) {
  parts.animation->StandUp();
  Vec3& position = Self().position;
  while (true) {
    // The walk goes only to the right, so x has to lie ahead of the figure; otherwise it ends
    // after one step.
    position.x += kSpeed * Time().delta;
    position.y =
        kSeatPositions[mySeat].y + kStandingRise + kBobHeight * float(std::sin(10 * (Time().now + timeVariance_)));
    if (position.x >= x) co_return;
    co_await NextFrame();
  }
}

Routine CustomerController::PatienceBar() {
  while (!isLeaving) {
    if (Prefs().Flag(keys::isPatienceFreezed) || isPatiencePause) {
      parts.animation->currentAnimState = AnimState::Entered;
      // A hold is looked at again only after 2 s, so the drain can resume up to about 2 s after
      // the hold ends.
      co_await Seconds(2);
    } else if (!Prefs().Flag(keys::isPatienceFilled)) {
      const float drained = kDrainPerSecond * Time().delta;
      currentCustomerPatience -= drained;
      // The bubble works in fractions of a full bar: 0.6 lost out of 60 is passed as -0.01.
      parts.requestBubble->ChangePatience(-drained / customerPatience);
      if (currentCustomerPatience <= 0) LosePatience();
    }
    co_await NextFrame();
  }
}

void CustomerController::OnFrame() {
  // Not in the countdown, which sleeps while the candies hold it and would let a cupcake go to waste.
  if (isOnSeat && Prefs().Flag(keys::isPatienceFilled)) {
    currentCustomerPatience = customerPatience;
    parts.requestBubble->ChangePatience(1);
  }
  if (currentCustomerPatience <= patienceForLikes_) parts.requestBubble->HideLikeIcon();
}

void CustomerController::LosePatience() {
  if (Shared<TargetHandler>().nlc != TargetHandler::kNone) ShowCustomerLeavingMsg();
  parts.candyRain->SetEnabled(false);
  parts.requestBubble->HidePatienceFill();
  parts.voice->PlaySfx(SoundsType::Angry);
  Leave();
  Prefs().Add(keys::AC_LossCust, 1);
  Prefs().Add(keys::C_LossCustomer, 1);
  Shared<LevelState>().didLossCustomer = true;
}

void CustomerController::ShowCustomerLeavingMsg() {
  // With 1 remaining customer no offer is made; with 2 it is still possible.
  if (Prefs().Flag(keys::isGameCompleted) || Prefs().GetInt(keys::NoOfRemainingCustomers) < 2) return;
  if (!parts.gameController->OfferSaveMe(SaveMeMessage::LostCustomer)) return;
  Shared<LevelState>().canShowLeavingMsg = true;
  parts.blackImg->Show();
  // Game time stands still until the offer is answered.
  After(0.05f, [this] { parts.blackImg->Hide(); });
}

Routine CustomerController::WalkOut() {
  parts.requestBubble->PopBar();
  // The bar and then the bubble get 0.7 s in all before the first step.
  co_await Seconds(0.3f);
  parts.requestBubble->Pop();
  co_await Seconds(0.4f);
  co_await WalkTo(kOffScreen);
  // Waits until the figure is off the screen, so the seat is not given out while its last customer
  // is still crossing.
  parts.gameController->parts.supply->FreeSeat(mySeat);
  Self().Hide();
}

} // namespace zestova
