#pragma once

#include <string>
#include <vector>

namespace zestova {

class Random;
class SaveStore;

/// What the customers of one level can order. It grows with the level's index within its restaurant.
class LevelMenu {
public:
  LevelMenu(int restaurant, int level);

  /// The dish kinds in play, the main dish first.
  const std::vector<int>& Kinds() const { return kinds_; }
  /// The most of all dishes, in percent, that should be of one kind. With fewer kinds each may take more.
  float ShareLimit(int kind) const;
  /// The kinds that the time limit is shared between: a dish that needs no cooking does not count.
  int CookedKindCount() const;

  /// A product code of that kind, with toppings by chance.
  std::string DrawCode(int kind, Random& random) const;
  /// The codes that open the level because a tutorial is about to teach them.
  std::vector<std::string> FirstOrders(const SaveStore& prefs) const;

private:
  bool IsFirstRestaurant() const;
  bool HasTwoAppetizerToppings() const;
  std::string DrawMainDish(bool topped, Random& random) const;
  std::string DrawAppetizer(bool topped, Random& random) const;

  int restaurant_, level_;
  std::vector<int> kinds_;
};

} // namespace zestova
