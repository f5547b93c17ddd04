#pragma once

#include "engine/scene/component.h"
#include "level/seats.h"

#include <optional>
#include <vector>

namespace zestova {

class CustomerController;
class MainGameController;

/// Lets the level's customers in: it keeps the pace, picks a seat and a figure for each, and notices when they have
/// run out. It sits beside the controller, which steps it.
class CustomerSupply : public Component {
public:
  using Figures = std::vector<Handle<CustomerController>>;

  /// Six to ten figures: a digit names each, and the last five are passed over.
  CustomerSupply(MainGameController& controller, Figures figures);

  /// The pace gate. Each arrival closes it for a while.
  bool canCreateNewCustomer = false;

  void PrepareTutorialPacing();
  /// The lead-in is over.
  void Open();
  void UpDateCustomers();
  void ShowOutOfCustomersPop();
  /// Its customer has walked out. The seat stays blocked for as long as coins lie there.
  void FreeSeat(int seat) { availableSeatForCustomers_.at(seat) = true; }

  void OnCreated() override;

private:
  void ExpectCustomers(int count);
  bool AllHaveCome() const { return currentCustomerID_ >= totalCustomers_ - 1; }
  /// The free seats, ascending.
  std::vector<int> MonitorAvailableSeats() const;
  std::optional<int> DrawSeatForNextCustomer();
  void AdmitDuringTutorial();
  void CreateCustomer(int seat);
  CustomerController& ChooseFigure();
  Routine ReactiveCustomerCreation();
  Routine CheckIfAllCustomersServed();

  Handle<MainGameController> controller_;
  Figures customers_;
  std::array<bool, kSeatCount> availableSeatForCustomers_{};
  int totalCustomers_ = 0;
  int currentCustomerID_ = -1;
  float delay_ = 0;
  bool allCustomersLeft_ = false;
  bool toppingsTutorialCompleted_ = false;
  /// A tutorial closed the gate without letting anyone in, so no pacing routine will open it again.
  bool closedByTutorial_ = false;
};

} // namespace zestova
