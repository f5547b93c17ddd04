#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Image;
} // namespace zestova

namespace zestova::sidegame {

/// On each dish of the order. The board does all the work, so its hooks are empty.
class CustomerOrder : public Component {
public:
  CustomerOrder(int dish, Handle<Image> status) : Id(dish), OrderStatus(std::move(status)) {}

  const int Id;
  /// Shows the tick or the cross.
  const Handle<Image> OrderStatus;

  void RightOrder() {}
  void WrongOrder() {}
  void OrderCompleted() {}
};

/// On each dish that can be served. Its hook is empty too.
class ItemTapHandler : public Component {
public:
  explicit ItemTapHandler(int dish) : Id(dish) {}

  const int Id;

  void PlaceOrder() {}
};

} // namespace zestova::sidegame
