#pragma once

#include "engine/scene/component.h"

namespace zestova {

class CustomerController;

inline constexpr std::string_view kCandyTag = "Candy";

/// Rains candies on a customer's seat while it is enabled. It sits on the figure, and the boosters switch it.
class FallingCandyMain : public Component {
public:
  explicit FallingCandyMain(CustomerController& customer);

  void OnEnabled() override;
  void OnDisabled() override;

private:
  Routine Rain();
  void DropCandy(float offset);

  Handle<CustomerController> customer_;
};

} // namespace zestova
