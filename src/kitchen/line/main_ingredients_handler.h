#pragma once

#include "kitchen/stations/station.h"

namespace zestova {

/// An ingredient source. A tap puts a base on a free plate (sources 1 and 2) or a raw item on a free ware (3 and 4).
class MainIngredientsHandler : public Station {
public:
  explicit MainIngredientsHandler(int number) : factoryID(number) {}

  const int factoryID;

  void OnStarted() override;
  void OnPress() override;

protected:
  /// The appetizer's sources open a few levels in.
  bool IsLocked() const;

private:
  void PlaceIngredient();
  int FindFreePlace() const;
  void PutRawItem(int place);
};

/// The pizzeria's sources, which put both the base and the filling on a tray.
class MainIngredientsHandler_3 : public MainIngredientsHandler {
public:
  using MainIngredientsHandler::MainIngredientsHandler;

  void OnPress() override;

private:
  void placeIngredient();
};

} // namespace zestova
