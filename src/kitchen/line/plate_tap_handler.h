#pragma once

#include "kitchen/line/dish_holder.h"

namespace zestova {

/// A serving plate, in every kitchen but the pizzeria.
class PlateTapHandler : public DishHolder {
public:
  PlateTapHandler(int dishKind, Image& dish) : DishHolder(dishKind, dish) {}

  void PutBase() override;
  /// Completes the plain dish. In a kitchen without that base, the cooked item brings the base's id along.
  void PutCookedItem();
  bool IsOpenToToppings() const override { return readyToServe && !delivered; }

  void OnPress() override;

private:
  void ShowDish() override;
  void PlaceServingPlate();
  Routine MoveDishToCustomer(Vec2 servingPoint);
  Routine MoveToTrash();
  void FreeSlots();
  void CountServedDish();
  void EndTutorialRun();
};

} // namespace zestova
