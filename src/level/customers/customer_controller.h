#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class CustomerAnimation;
class CustomerVoice;
class FallingCandyMain;
class MainGameController;
class OrderBubble;

/// One visit to a seat: the walk in, the order, the patience, the payment and the walk out. It sits on a figure,
/// tagged "customer", that is hidden between visits and used again; showing the figure begins a visit.
class CustomerController : public Component {
public:
  static constexpr std::string_view kTag = "customer";

  struct Parts {
    Handle<MainGameController> gameController;
    Handle<OrderBubble> requestBubble;
    Handle<CustomerAnimation> animation;
    Handle<CustomerVoice> voice;
    Handle<FallingCandyMain> candyRain;
    /// Darkens all but a lost customer while the save-me offer is open.
    Handle<Object> blackImg;
  };
  Parts parts;

  /// The customer's number in the level, which picks the order.
  int customerID = 0;
  int mySeat = 0;
  /// The product codes still owed.
  std::vector<std::string> customerOrder;
  /// Seated and open to service.
  bool isOnSeat = false;
  bool isLeaving = false;
  /// Held by the candies.
  bool isPatiencePause = false;
  float customerPatience = 0;
  float currentCustomerPatience = 0;
  /// Game time at which the walk in began.
  double creationTime = 0;

  /// Shows the figure at the entrance, with its order, and starts it walking to the seat.
  void Arrive(int seat, int number);
  bool Owes(std::string_view productCode) const;
  /// Where a served item should fly to, in the world.
  Vec2 ServingPoint() const;

  /// Each returns whether the item was accepted, and then it is paid and counted.
  /// A plate's item ids are sorted in place, and emptied when they are accepted.
  bool ReceiveOrder(std::vector<int>& items);
  bool ReceiveSideOrder();
  bool ReceiveDrinkOrder();
  /// Begins the departure. A second call does nothing.
  void Leave();

  void OnEnabled() override;
  void OnFrame() override;

private:
  float StartingPatience() const;
  void SetCustomerOrder();
  void StarMovingCustomerTashreef();
  Routine goToSeat();
  Routine WalkTo(float x);
  Routine PatienceBar();
  void LosePatience();
  void ShowCustomerLeavingMsg();

  void TakeItem(std::string_view productCode);
  void UpdateCustomerRemainingOrderDisplay(std::string_view productCode);
  void CountDish();
  void SettleCurrentItemCost(int cost);
  void GiveLike();
  void CheckCustomerCoins();
  Routine WalkOut();

  /// The walk in and the countdown.
  RoutineId visit_{};
  int totalProductsReceived_ = 0;
  float patienceForLikes_ = 0;
  float timeVariance_ = 0;
};

} // namespace zestova
