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

using IngredientTapHandler_0 = IngredientTapHandler;
using IngredientTapHandler_1 = IngredientTapHandler;
using IngredientTapHandler_2 = IngredientTapHandler;
using IngredientTapHandler_4 = IngredientTapHandler;
using IngredientTapHandler_5 = IngredientTapHandler;
using IngredientTapHandler_6 = IngredientTapHandler;
using IngredientTapHandler_7 = IngredientTapHandler;
using IngredientTapHandler_8 = IngredientTapHandler;

} // namespace zestova
