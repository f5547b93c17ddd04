#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova::sidegame {

/// Draws the order board's orders, and shows their dishes as its children. The first comes as the screen starts.
class OrderGenerator : public Component {
public:
  /// Orders as texts, such as "3,5". The first of its list is the one on show.
  std::vector<std::string> TwoOrders, ThreeOrders;
  std::vector<int> FinalOrderNumbers;

  void StartOrderGeneration(bool ClearLists);
  void FinalizeOrder(const std::vector<std::string>& FinalString);

  void OnStarted() override { StartOrderGeneration(false); }

private:
  Routine AddOrderQueue();
};

/// A dish of an order, in its place among `count`. Its first child is an empty picture for the tick or cross.
void AddOrderedDish(Object& parent, int dish, int index, int count);

} // namespace zestova::sidegame
