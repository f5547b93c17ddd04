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
    const Vec2 size = station->Require<TapArea>().Area().Size() / kWorldUnitsPerArtPixel;
    EXPECT_GE(std::min(size.x, size.y), kFingertipPixels) << station->name << " is " << size.x << " by " << size.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Restaurants, Worktops, testing::Range(0, 9));

} // namespace
} // namespace zestova
