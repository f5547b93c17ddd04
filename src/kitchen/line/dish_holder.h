#pragma once

#include "kitchen/stations/station.h"

#include <string>
#include <vector>

namespace zestova {

class CustomerController;
struct Punch;

/// What plates and the pizzeria's trays have in common: a dish is put together on them, topped, and then served by a
/// tap or thrown away by two. Only the picture flies; the holder stays in its place and ignores taps meanwhile.
class DishHolder : public Station {
public:
  /// Such as "MD1". Empty until there is more than a base.
  std::string productCode;
  std::vector<int> deliveryItemsContent;
  /// Cooked, and waiting for a customer.
  bool readyToServe = false;
  /// On its way to a customer or the bin.
  bool delivered = false;

  bool isEmpty() const { return deliveryItemsContent.empty() && !delivered; }
  /// It holds its base and nothing else.
  bool haveIng1() const { return !isEmpty() && productCode.empty(); }

  virtual void PutBase() = 0;
  virtual bool IsOpenToToppings() const = 0;
  void AddTopping(std::string newCode, int itemID);
  void Wobble(const Punch& punch) const;

protected:
  DishHolder(int dishKind, Image& dish);

  virtual void ShowDish() = 0;
  /// Hands the dish over and marks it delivered. False when the customer does not accept it.
  bool HandTo(CustomerController& customer);
  /// Counts a tap that found no taker. True for the second within half a second.
  bool IsDoubleTap();
  void FlyToBin(float seconds);
  void DropInBin();
  void Clear();

  const int dishKind_;
  const Handle<Image> dish_;
  int dishTaps_ = 0;

private:
  void ClearDishTapsData();
};

/// The first bought plate or tray of a dish kind that passes the test, or null.
DishHolder* FirstPlate(Run& run, int dishKind, const std::function<bool(const DishHolder&)>& test);

} // namespace zestova
