#pragma once

#include "kitchen/service/drag/dragged_item.h"

#include <string>
#include <vector>

namespace zestova::drag {

/// A spot that holds one side item.
class SideOrderPlacementHandler : public Component {
public:
  bool isSideOrderSpotEmpty = true;
};

/// The side-order machine: a press puts an item on the first empty spot and runs the machine while it cooks.
class SideOrderHandler : public Station {
public:
  static constexpr float cookingTime = 8;

  struct Parts {
    std::string sideSprite;
    std::vector<Handle<SideOrderPlacementHandler>> sideOrderPlacements;
    /// Animates for as long as it is shown.
    Handle<Object> busyLook;
  };

  explicit SideOrderHandler(Parts parts) : parts_(std::move(parts)) {}

  void OnPress() override;
  void OnFrame() override;

private:
  void PlaceSideOrder();

  Parts parts_;
  float currentTimer_ = 0;
};

/// A side item on its spot. It appears once it is cooked, and can then be dragged to a customer.
class SideOrderCookHandler : public DraggedItem {
public:
  bool isSideOrderCooked = false;

  void OnFrame() override;

private:
  bool CanBeDragged() const override { return isSideOrderCooked; }
  void OnDropped() override;

  float currentTimer_ = 0;
};

} // namespace zestova::drag
