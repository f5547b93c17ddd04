/*
 * Opens kitchens 0 to 8 and measures how their stations are laid out. The first suite judges the
 * size of tap areas in art pixels, the second whether every station picture fits the window. Both
 * choose a kitchen with Choose and open it with Begin before they read Kitchen() or the view,
 * since the stations are measured as they stand in the running game.
 */
#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "support/kitchen_level.h"

namespace zestova {
namespace {

// Empty source and topping handles are skipped, but the plates, wares, glasses and side slots are
// dereferenced unchecked, so a kitchen must have filled those. A ware that has an item is
// represented by the item, and by itself otherwise.
std::vector<Object*> TappableStations(const OpenKitchen& kitchen) {
  std::vector<Object*> stations{&kitchen.sideMachine->Self()};
  for (const auto& row : {kitchen.sources, kitchen.toppings}) {
    for (const auto& station : row) {
      if (station) stations.push_back(station.Get());
    }
  }
  for (int kind = 0; kind < 2; ++kind) {
    for (const auto& plate : kitchen.plates[kind]) stations.push_back(&plate->Self());
    for (const auto& ware : kitchen.wares[kind]) {
      stations.push_back(ware->parts.item ? &ware->parts.item->Self() : &ware->Self());
    }
  }
  for (const auto& glass : kitchen.glasses) stations.push_back(&glass->Self());
  for (const auto& slot : kitchen.sideSlots) stations.push_back(&slot->Self());
  return stations;
}

class Worktops : public KitchenLevel, public testing::WithParamInterface<int> {};

TEST_P(Worktops, EveryStationHasAFingertipOfRoom) {
  constexpr float kFingertipPixels = 99.5f;
  Choose(GetParam(), true);
  Begin();
  for (Object* station : TappableStations(Kitchen())) {
    // Division turns world units into art pixels. The shorter side decides: an area of 200 by 90
    // fails although it is wide.
    const Vec2 size = station->Require<TapArea>().Area().Size() / kWorldUnitsPerArtPixel;
    EXPECT_GE(std::min(size.x, size.y), kFingertipPixels) << station->name << " is " << size.x << " by " << size.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, Worktops, testing::Range(0, 9));

/// Every picture of the stations and their dials, shown or not yet, in window pixels.
void ForEachStationPicture(Object& object, const Transform& toWindow, const std::function<void(Object&, Rect)>& visit) {
  // An image without a sprite draws nothing to measure, so it is passed over, yet its children are
  // still visited.
  if (Image* image = object.Get<Image>(); image && !image->SpriteName().empty()) {
    visit(object, toWindow(object.ToSpace()(image->Area())));
  }
  for (Object* child : object.Children()) ForEachStationPicture(*child, toWindow, visit);
}

class WindowShapes : public KitchenLevel, public testing::WithParamInterface<std::tuple<int, Vec2>> {};

TEST_P(WindowShapes, EveryStationStandsWholeInsideTheWindowWithAMargin) {
  const auto [restaurant, size] = GetParam();
  windowSize = size;
  Choose(restaurant, true);
  Begin();
  const Rect screen = Game().View().Screen();
  // About the margin that the worktop keeps round its stations at 16:9.
  const float margin = 0.03f * screen.Size().x;
  // Only the sides are drawn in, by 38.4 pixels in a window 1280 wide. The bottom limit is the
  // screen's own edge, and the top is not checked.
  const Rect inside{screen.min + Vec2(margin, 0), screen.max - Vec2(margin, 0)};
  const Transform toWindow = Game().View().ToWindow(Space::World);
  int pictures = 0;
  for (const std::string_view root : {"Stations", "TimerHolderCanvas"}) {
    ForEachStationPicture(Game().World().Require(root), toWindow, [&](Object& object, Rect rect) {
      ++pictures;
      EXPECT_TRUE(rect.min.x >= inside.min.x && rect.max.x <= inside.max.x && rect.max.y <= inside.max.y)
          << object.Path() << " spans x " << rect.min.x << " to " << rect.max.x << " and ends at y " << rect.max.y
          << ", in a window whose stations fit x " << inside.min.x << " to " << inside.max.x << " and y "
          << inside.max.y;
    });
  }
  // The checks sit inside the visitor, so a walk that found no pictures would pass without this
  // count.
  EXPECT_GT(pictures, 20);
}

INSTANTIATE_TEST_SUITE_P(Restaurants, WindowShapes,
                         testing::Combine(testing::Range(0, 9), testing::ValuesIn(kWindowShapes)),
                         NameKitchenAndWindow);

} // namespace
} // namespace zestova
