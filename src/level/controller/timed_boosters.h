#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace zestova {

class CustomerController;
class MainGameController;

/// What the candies, the cupcake and the time stop do to a running level. It sits beside the controller.
class TimedBoosters : public Component {
public:
  explicit TimedBoosters(MainGameController& controller);

  /// The candies hold the patience of those who are here now.
  void FreezeCustomerPatience();
  /// The cupcake fills everyone's patience.
  void FillCustomerPatience();
  void FreezeTime();

private:
  bool SpendOne(std::string_view countKey);
  Routine RunCandies(std::vector<Handle<CustomerController>> customers);
  Routine DiableCandies();
  void DisableCustomersCandies();

  Handle<MainGameController> controller_;
};

} // namespace zestova
