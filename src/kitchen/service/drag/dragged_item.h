#pragma once

#include "engine/core/geometry.h"
#include "kitchen/stations/station.h"

namespace zestova {

class CustomerController;

/// The drag-and-drop stations. Several share their names with the tap stations that the restaurants use.
namespace drag {

namespace tag {
inline constexpr const char *kIngredient = "ingredient", *kDrink = "drink", *kDrinkOrder = "drinkOrder",
                            *kSideOrder = "sideOrder", *kSideOrderDish = "sideOrderDish",
                            *kServingPlate = "servingPlate";
}

/// Something that follows the pointer from a press on it, and is back in its place once it has been dropped.
class DraggedItem : public Station {
public:
  void OnPress() override;
  void OnRelease() override;
  void OnAnimate() override;

protected:
  virtual bool CanBeDragged() const { return true; }
  virtual void OnPickedUp() {}
  /// The item is still where it was let go.
  virtual void OnDropped() = 0;

  /// The seated customer whose figure or order the item is over, if any.
  CustomerController* CustomerBeneath() const;

private:
  Vec3 initialPosition_{};
  bool dragged_ = false;
};

} // namespace drag
} // namespace zestova
