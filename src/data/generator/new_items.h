#pragma once

#include <string_view>

namespace zestova {

/// Something that a level adds to its restaurant's menu. The first restaurant has its own; the others share theirs.
struct NewItem {
  bool inFirstRestaurant;
  int level;
  /// Set in the save once the item has had its first customer.
  std::string_view servedFlag;
  const char* code;
};

/// The level indexes, within a restaurant, from which customers order these.
struct UnlockLevels {
  int appetizer, mainTopping, appetizerTopping, sideOrder;
};
UnlockLevels UnlockLevelsOf(int restaurant);

/// Null for a level, given by its index within the restaurant, that brings nothing new.
const NewItem* NewItemOf(int restaurant, int level);

} // namespace zestova
