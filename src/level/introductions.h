#pragma once

#include <string_view>

namespace zestova {

class SaveStore;

/// A level of a restaurant, seen as the one that may bring a new item to the menu. Such a level stands still until
/// its first customer has left, so that the player can learn the item in peace.
class Introduction {
public:
  Introduction(SaveStore& prefs, int restaurant, int level);

  /// The level introduces an item, and the restaurant has not been through all of its introductions.
  bool Applies() const;
  /// It applies, and the item has not had its first customer.
  bool IsPending() const;
  void MarkFirstCustomerLeft();

private:
  SaveStore& prefs_;
  int restaurant_;
  std::string_view firstServedKey_;
};

} // namespace zestova
