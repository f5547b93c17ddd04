#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <vector>

namespace zestova {

class ProductMover;

/// The serving plate of the touch sources. It keeps the ingredients that are dropped on it, one to a slot, and tells
/// the level when it is full.
class DeliveryQueue : public Component {
public:
  static constexpr std::string_view kItemTag = "deliveryQueueItem";

  /// The slots are measured from the plate.
  explicit DeliveryQueue(std::vector<Vec2> slots) : slots_(std::move(slots)) {}

  /// An ingredient that was let go anywhere but over a plate with room is lost.
  void Offer(ProductMover& item);
  void Clear();
  /// The sources of what lies on the plate, oldest first.
  std::vector<int> Contents() const;

  void OnFrame() override;

private:
  bool IsFull() const { return items_.size() >= slots_.size(); }

  std::vector<Vec2> slots_;
  std::vector<Handle<ProductMover>> items_;
};

} // namespace zestova
