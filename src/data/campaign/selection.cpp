#include "data/campaign/selection.h"

#include "data/campaign/progression.h"

#include <algorithm>

namespace zestova {

void Selection::ChooseRestaurant(int restaurant) {
  selectedResScene = resSceneNames.at(restaurant);
  resID = restaurant;
  // The position indexes tables, so the kitchen outside the campaign borrows the first.
  resIndex = std::max(PositionInPlayOrder(restaurant), 0);
}

void Selection::ReadLatestRestaurant(const SaveStore& prefs) {
  lUR = LatestUnlockedRestaurant(prefs);
  lURIndex = PositionInPlayOrder(lUR);
}

void Selection::ArriveAtMap(const SaveStore& prefs) {
  ReadLatestRestaurant(prefs);
  ChooseRestaurant(IsRestaurantOpen(prefs, resID) ? resID : lUR);
}

} // namespace zestova
