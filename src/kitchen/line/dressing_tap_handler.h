#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

class DishHolder;

/// A topping station. A tap puts its topping on the first dish that can take it. Toppings 1 and 2 are the main
/// dish's and 3 and 4 the appetizer's; in the Steak House 2 goes on top of 1, and 4 on top of 3.
class DressingTapHandler : public Station {
public:
  explicit DressingTapHandler(int number) : dressingID(number) {}

  const int dressingID;

  bool canTap() const;

  void OnStarted() override;
  void OnPress() override;

private:
  void checkCorrectDressingPlacement();
  DishHolder* GetActivePlateForDressing() const;
  bool PassesPizzeriaHints();
};

} // namespace zestova
