#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

class DishHolder;
class IngredientsCookHandler;

/// Takes the item off its ware: one tap moves a cooked item to a plate, two quick ones throw a burned item away.
class IngredientTapHandler : public Station {
public:
  explicit IngredientTapHandler(IngredientsCookHandler& item);

  void OnEnabled() override { dishTaps_ = 0; }
  void OnPress() override;

private:
  void PlaceCorrectOrder();
  DishHolder* GetEmptyPlate() const;
  void TapBurnedItem();
  void LeaveWare();

  Handle<IngredientsCookHandler> item_;
  int dishTaps_ = 0;
};

} // namespace zestova
