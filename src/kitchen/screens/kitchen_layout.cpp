#include "kitchen/screens/kitchen_layout.h"

#include "engine/core/json_asset.h"
#include "engine/draw/view.h"

#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zestova {
namespace {

using Json = nlohmann::json;

/// The frame's width that stays clear at each side of the worktop, about 3% of the narrowest window.
constexpr float kWorktopMargin = 60;

Vec2 ReadPixels(const Json& pair) {
  return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

/// In the world, from where a kitchen's stations were drawn to where they stand: whatever was drawn across the frame's
/// `drawnAcross` is narrowed and shifted as little as keeps the margin clear at both sides, so that it shows whole in
/// every window from 4:3 to 20:9. The worktop's art narrows its stands by the same numbers.
Transform Narrowing(Vec2 drawnAcross) {
  const float scale = std::min(1.f, (1920 - 2 * kWorktopMargin) / (drawnAcross.y - drawnAcross.x));
  // Once narrowed, both ends are pinned and the two bounds meet, give or take a rounding.
  const float lowest = kWorktopMargin - drawnAcross.x * scale;
  const float highest = std::max(lowest, 1920 - kWorktopMargin - drawnAcross.y * scale);
  const float shift = std::clamp(960 * (1 - scale), lowest, highest);
  return {{scale, 0}, {0, 1}, {(shift - 960 * (1 - scale)) * kWorldUnitsPerArtPixel, 0}};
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

/// Moves every station as the narrowing says. A dial, the glasses in the drink machine and the row of side slots keep
/// their places beside or on what they belong to, so that they still meet its picture and have a fingertip of room.
void Narrow(KitchenLayout& layout, const Transform& narrowing) {
  const auto move = [&](Vec2& at) { at = narrowing(at); };
  const auto follow = [&](KitchenLayout::Timed& part, Vec2 owner) {
    const Vec2 shift = narrowing(owner) - owner;
    part.at += shift;
    part.timer += shift;
  };
  for (std::optional<Vec2>& source : layout.sources) {
    if (source) move(*source);
  }
  for (Vec2& topping : layout.toppings) move(topping);
  for (std::vector<Vec2>& plates : layout.plates) std::ranges::for_each(plates, move);
  for (std::vector<KitchenLayout::Timed>& wares : layout.wares) {
    for (KitchenLayout::Timed& ware : wares) follow(ware, ware.at);
  }
  for (KitchenLayout::Timed& glass : layout.glasses) follow(glass, layout.drinkMachine);
  move(layout.drinkMachine);
  follow(layout.sideMachine, layout.sideMachine.at);
  if (!layout.sideSlots.empty()) {
    Vec2 row{};
    for (const Vec2 slot : layout.sideSlots) row += slot / float(layout.sideSlots.size());
    for (Vec2& slot : layout.sideSlots) slot += narrowing(row) - row;
  }
  if (layout.sideTopping) move(*layout.sideTopping);
  move(layout.trashBin);
}

} // namespace

KitchenLayout KitchenLayout::Load(int restaurant) {
  const Json file = ReadJsonAsset(fmt::format("kitchens/{}.json", restaurant));
  KitchenLayout layout;
  layout.sign = ReadPoint(file.at("sign"));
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

  const Transform narrowing = Narrowing(ReadPixels(file.at("drawnAcross")));
  Narrow(layout, narrowing);
  const Vec2 burnSpotOffset = ReadPixels(file.at("burnSpotOffset")) * Vec2(1, -1) * kWorldUnitsPerArtPixel;
  layout.burnSpotToWare = narrowing * Transform{.origin = burnSpotOffset};
  for (const auto& look : file.at("looks").items()) layout.looks[look.key()] = look.value().get<std::string>();
  return layout;
}

} // namespace zestova
