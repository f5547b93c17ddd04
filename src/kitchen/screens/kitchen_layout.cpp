#include "kitchen/screens/kitchen_layout.h"

#include "engine/core/files.h"
#include "engine/draw/view.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using Json = nlohmann::json;

Vec2 ReadPixels(const Json& pair) {
  return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

Vec2 ReadPoint(const Json& pair) {
  return FrameToWorld(ReadPixels(pair));
}

KitchenLayout::Timed ReadTimed(const Json& station) {
  return {ReadPoint(station.at("at")), ReadPoint(station.at("timer"))};
}

template <class Item>
std::vector<Item> ReadList(const Json& list, Item (*read)(const Json&)) {
  std::vector<Item> items;
  for (const Json& entry : list) items.push_back(read(entry));
  return items;
}

} // namespace

KitchenLayout KitchenLayout::Load(int restaurant) {
  const Json file = Json::parse(ReadAsset(fmt::format("kitchens/{}.json", restaurant)));
  KitchenLayout layout;
  for (const auto& source : file.at("sources").items()) {
    layout.sources.at(std::stoi(source.key()) - 1) = ReadPoint(source.value());
  }
  layout.toppings = ReadList(file.at("toppings"), ReadPoint);
  layout.plates = {ReadList(file.at("mainPlates"), ReadPoint), ReadList(file.at("appetizerPlates"), ReadPoint)};
  layout.wares = {ReadList(file.at("mainWares"), ReadTimed), ReadList(file.at("appetizerWares"), ReadTimed)};
  if (file.contains("heatedWares")) layout.heatedWares = file.at("heatedWares").get<std::vector<int>>();
  layout.drinkMachine = ReadPoint(file.at("drinkMachine"));
  layout.glasses = ReadList(file.at("glasses"), ReadTimed);
  layout.sideMachine = ReadTimed(file.at("sideMachine"));
  layout.sideSlots = ReadList(file.at("sideSlots"), ReadPoint);
  if (file.contains("sideTopping")) layout.sideTopping = ReadPoint(file.at("sideTopping"));
  layout.trashBin = ReadPoint(file.at("trashBin"));
  layout.burnSpotOffset = ReadPixels(file.at("burnSpotOffset"));
  for (const auto& look : file.at("looks").items()) layout.looks[look.key()] = look.value().get<std::string>();
  return layout;
}

} // namespace zestova
