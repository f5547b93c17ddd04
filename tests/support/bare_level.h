#pragma once

#include "data/generator/target_handler.h"
#include "level/customers/customer_controller.h"
#include "level/level_state.h"
#include "support/journey.h"

namespace zestova {

/// A real level in a kitchen whose stations are mere named objects, with orders and goals of the test's choosing.
/// Fill the members, then call Begin.
class BareLevel : public Journey {
protected:
  int restaurant = 6;
  /// Within the restaurant.
  int level = 0;
  std::vector<std::string> orders{"D"};
  std::string mainTarget = "coins";
  TargetHandler targets{.coins = 1000};
  std::array<int, 3> stars{1000, 2000, 3000};
  float seconds = 200;
  float customerDelay = 3;
  bool onboarded = true;
  /// The restaurant's own screen, with working stations.
  bool realKitchen = false;

  void Begin();
  LevelState& State() { return Shared<LevelState>(); }
  int CustomerCount();
  /// Waits until the customer of that number sits.
  CustomerController& Seated(int number);
  /// Hands over the item of that product code, as a station would. False when it is refused.
  static bool Serve(CustomerController& customer, std::string_view code);
};

} // namespace zestova
