#pragma once

#include "kitchen/stations/timer_bar.h"
#include "level/stations/kitchen_stations.h"

namespace zestova {

struct KitchenLayout;
struct OpenKitchen;

/// A kitchen while it is being built: it stands stations on the worktop and shares the taps out between them.
class Worktop {
public:
  Worktop(Run& run, const KitchenLayout& kitchenLayout);

  const KitchenLayout& layout;
  OpenKitchen& kitchen;
  /// What the level will show, hide and reveal.
  KitchenStations stations;

  /// Whatever stands lower on the screen is drawn in front.
  Object& Stand(std::string name, Vec2 at);
  /// The same, with the picture of a role.
  Object& Stand(std::string name, Vec2 at, std::string_view role);
  /// A child that shows a role, or nothing yet.
  Image& AddPicture(Object& parent, std::string name, std::string_view role) const;
  /// The faint outline that marks a place whose dish the customer takes along.
  void AddPlaceMark(Object& place, std::string_view role) const;
  /// A hidden overlay that flickers while it is shown.
  Object& AddBusyLook(Object& station, const std::string& role) const;
  TimerBar& AddDial(std::string name, Vec2 at, Dial dial);

  /// The station takes taps over the picture of that role, and over a fingertip at the least.
  void TakeTaps(Object& station, std::string_view role);
  /// Once everything stands: trims tap areas that overlap, so that a tap goes to the station it is nearer to.
  void ShareOutTaps();

private:
  Object& root_;
  Object& timers_;
  std::vector<TapArea*> tapAreas_;
};

void BuildCookingLine(Worktop& worktop);
void BuildDrinks(Worktop& worktop);
void BuildSideOrder(Worktop& worktop);

} // namespace zestova
