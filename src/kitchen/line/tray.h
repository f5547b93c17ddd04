#pragma once

#include "kitchen/line/dish_holder.h"

namespace zestova {

class IngredientsCookHandler_3;

/// A tray of the pizzeria. It takes a base and a filling; then a tap loads it into an oven, a second takes it out
/// baked, and a third serves it. A pizza is topped before baking and a lasagne after.
class IngredientTapHandler_3 : public DishHolder {
public:
  IngredientTapHandler_3(int dishKind, Image& tray, Image& dish, IngredientsCookHandler_3& ovenTimer);

  bool isMealOutOfOven = true;

  /// It has its filling.
  bool isDishPreperationComplete() const { return !productCode.empty(); }
  /// Baked and taken out.
  bool isMealReady() const { return readyToServe; }
  const IngredientsCookHandler_3& OvenTimer() const;
  void PutBase() override;
  void PutFilling();
  bool IsOpenToToppings() const override;
  /// Called by the oven timer.
  void MealBaked();

  void OnStarted() override;
  void OnPress() override;

private:
  void ShowDish() override;
  void placeServingPlate();
  void Serve();
  void TapBurnedMeal();
  int GetEmptyOven() const;
  void LoadIntoOven();
  bool AwaitsToppingHint() const;
  void TakeOutOfOven();
  Routine MoveDishToCustomer(Vec2 servingPoint);
  Routine MoveToTrash();
  void FreeSlots();
  void ResetToInitialstate();
  void resetPosition();

  Handle<Image> tray_;
  Handle<IngredientsCookHandler_3> ovenTimer_;
  Vec3 homePosition_{};
  Rect homeTapArea_;
};

} // namespace zestova
