#pragma once

#include "kitchen/open_kitchen.h"
#include "support/bare_level.h"

namespace zestova {

/// A real kitchen, worked by taps, on a late level where every station is open and no tutorial shows.
class KitchenLevel : public BareLevel {
protected:
  /// Chooses the restaurant; then fill the other members and call Begin.
  void Choose(int restaurantId, bool fullyUpgraded = false);

  OpenKitchen& Kitchen() { return Shared<OpenKitchen>(); }
  static int KindOf(std::string_view code);
  /// Taps the middle of a station, whatever may take that tap.
  void Press(const Object& station);
  void Press(const Component& station) { Press(station.Self()); }
  void DoubleTap(const Component& station);

  /// Puts the next dish of that code on to cook, and returns what to tap once it is done.
  const Component& StartCooking(std::string_view code);
  /// Makes a dish, a drink or a side, and returns what to tap to serve it.
  const Component& Make(std::string_view code);
  /// Nothing is in play, and every source may be used.
  void ExpectKitchenIsClear();

private:
  void AddToppings(std::string_view code);
};

/// The squarest, the usual and the longest windows, 4:3, 16:9 and 20:9.
inline constexpr std::array<Vec2, 3> kWindowShapes{Vec2(1024, 768), Vec2(1280, 720), Vec2(1600, 720)};

/// Names a case of a restaurant in a window of that size, as R6_1280x720.
std::string NameKitchenAndWindow(const testing::TestParamInfo<std::tuple<int, Vec2>>& info);

} // namespace zestova
