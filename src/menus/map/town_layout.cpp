/*
 * Reads the town's plan from map.json and builds it inside a horizontal scroll view: ground tiles,
 * clouds, a van on the road and one button for each restaurant. Positions in the plan are pixels
 * of the art and pass through InTown, which converts them to canvas units. Each building's control
 * goes into the map's `parts` by restaurant id, and its sparkles go to the WorldParticalHandler,
 * which hides them under popups.
 */
#include "menus/map/town_layout.h"

#include "engine/core/json_asset.h"
#include "engine/draw/particles.h"
#include "engine/draw/view.h"
#include "engine/kit/controls.h"
#include "engine/kit/ornaments.h"
#include "engine/motion/animator.h"
#include "engine/widgets/scroll_view.h"
#include "menus/map/name_plate_slide.h"
#include "menus/map/res_scene_controler.h"
#include "menus/map/select_world_control.h"
#include "menus/map/world_partical_handler.h"
#include "menus/map/world_screen_shifter.h"
#include "menus/widgets/menu_widgets.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <numbers>

namespace zestova {
namespace {

constexpr float kTileWidth = 1600, kTileTop = -180;
/// A restaurant's button, and where the building stands within it.
constexpr Vec2 kButtonSize{280, 320}, kFoot{0, -108};
constexpr float kVanSpeed = 110;

/// From the art's frame (y down) to the town, whose origin is the middle of its left edge.
Vec2 InTown(Vec2 pixel) {
  // Row 540 of the art becomes height 0 and smaller rows lie above it: pixel (100, 40) ends up 100
  // across and 500 up, each times the scale.
  return Vec2(pixel.x, 540 - pixel.y) * kCanvasUnitsPerArtPixel;
}

Vec2 PointOf(const nlohmann::json& pair) {
  return InTown({pair.at(0).get<float>(), pair.at(1).get<float>()});
}

Animator& AddPressAnimation(Object& building) {
  constexpr float kPressed = 0.94f, kRelease = SelectWorldControl::kReleaseSeconds;
  Animator& animator = building.Add<Animator>();
  animator.State("Normal").Track(building, Property::Scale, {{0, 1}});
  animator.State("worldBtnPressed").Track(building, Property::Scale, {{0, 1}, {0.08f, kPressed}});
  // Starts at the scale where the press ended, so there is no jump, swells to 1.05 at 0.08 seconds
  // and settles at 1 at 0.16, just when SelectWorldControl acts on the tap.
  animator.State("worldBtnRelease")
      .Track(building, Property::Scale, {{0, kPressed}, {kRelease / 2, 1.05f}, {kRelease, 1}});
  return animator;
}

Object& AddNextMarker(Object& button) {
  Object& marker = AddImage(button, "map/pin", kFoot + Vec2(-128, 22)).Self().Hide();
  marker.name = "NewResIcon";
  AddLabel(marker, "Next", {0, 100}, 26).style.color = kGold;
  Bob(marker, 12, 1.2f);
  return marker;
}

SelectWorldControl& AddRestaurant(Object& town, int restaurant, Vec2 foot, WorldParticalHandler& effects) {
  // The button is shifted by -kFoot and the building is placed at kFoot within it, so the two
  // cancel out and the building stands on `foot`: for a foot at y 100 the button is at 208.
  Object& button = town.AddChild(std::to_string(restaurant), foot - kFoot, kButtonSize);
  SelectWorldControl::Parts parts;
  parts.thisResImg = AddImage(button, BuildingSprite(restaurant, false), kFoot);
  parts.myanim = AddPressAnimation(parts.thisResImg->Self());
  // A child of the building's picture, so it shrinks and swells with it; the name plate belongs to
  // the button and keeps its size.
  parts.lock = AddImage(parts.thisResImg->Self(), "ui/lock", {0, 96}, Vec2(92)).Self();
  parts.namePlate = AddImage(button, "ui/plate-grey", kFoot + Vec2(0, -28), {240, 50});
  parts.namePlate->Self().Add<NamePlateSlide>();
  AddLabel(parts.namePlate->Self(), GameData::kDisplayNames[restaurant], {0, 3}, 25, {204, 0});
  parts.newResIcon = AddNextMarker(button);

  Button& badge = AddPictureButton(button, "KeyBadge", "", kFoot + Vec2(8, -76), {150, 54});
  parts.keysText = AddCounter(badge.Face(), "Keys", "ui/key", {}, 150).text;
  badge.Self().scale = Vec2(0.85f);
  parts.indicatorIcon = badge.Self().Hide();
  // The badge is on the latest restaurant alone, so its sparkles mark where to play.
  Object& sparkles = badge.Self().AddChild("Sparkles", {0, 240});
  sparkles.Add<Particles>(
      ParticleStyle{.sprites = {"ui/sparkle"}, .rate = 4, .spin = {-60, 60}, .area = {340, 300}, .endScale = 0.3f});
  // Registered with the handler, which shows and hides this object and not the badge, so a popup
  // closing does not reveal a badge that is hidden.
  effects.particalobj.push_back(sparkles);

  SelectWorldControl& control = button.Add<SelectWorldControl>(restaurant, parts);
  badge.clicked.Connect(control, &SelectWorldControl::OpenInfoPopup);
  return control;
}

/// The road swings smoothly from each of its bends to the next.
Vec2 RoadAt(const std::vector<Vec2>& bends, float x) {
  // Finds the first bend beyond x. The search leaves out the first and last bends, so `to[-1]`
  // exists and anything further on uses the final stretch. This needs at least two bends, ordered
  // by rising x.
  const auto to = std::find_if(bends.begin() + 1, bends.end() - 1, [x](Vec2 bend) { return bend.x > x; });
  const Vec2 from = to[-1];
  // Goes from 0 to 1 along half a cosine wave, flat at both ends, so stretches meet without a
  // kink. Between (0, 0) and (100, 40), x 25 gives about 0.146 and a height near 5.9, and x 50
  // gives 0.5 and 20.
  const float swing = (1 - std::cos((x - from.x) / (to->x - from.x) * std::numbers::pi_v<float>)) / 2;
  return {x, std::lerp(from.y, to->y, swing)};
}

void AddVan(Object& town, const nlohmann::json& road) {
  std::vector<Vec2> bends;
  for (const nlohmann::json& bend : road) bends.push_back(PointOf(bend));
  Object& van = AddImage(town, "map/van").Self();
  // The bends are copied into the closure because the animation goes on using them after this
  // function has returned.
  const auto drive = [&van, bends](float x) {
    // A second point one unit ahead gives the slope by which the van is tilted.
    const Vec2 at = RoadAt(bends, x), ahead = RoadAt(bends, x + 1) - at;
    van.Place(at - Vec2(0, 18)).rotation = std::atan2(ahead.y, ahead.x) * 180 / std::numbers::pi_v<float>;
  };
  const float start = bends.front().x, end = bends.back().x;
  // Dividing the length by the speed keeps the pace the same on any road: 1100 units take 10
  // seconds. The loop then starts again from the first bend.
  AnimateWhenShown(van, "Drive").Track(drive, {{0, start}, {(end - start) / kVanSpeed, end, Ease::Linear}}).Loop();
}

void AddClouds(Object& town, float width) {
  for (int number = 0; float(number) * 700 < width; ++number) {
    Object& cloud = AddImage(town, "map/cloud", InTown({300 + float(number) * 700, number % 2 ? 120.f : 40.f})).Self();
    // Neighbouring clouds get 18, 23 or 28 seconds for each way, so they do not drift in step.
    const float seconds = 18 + float(number % 3) * 5;
    AnimateWhenShown(cloud, "Drift").Track(cloud, Property::OffsetX, {{0, 0}, {seconds, 180}, {2 * seconds, 0}}).Loop();
  }
}

} // namespace

ScrollView& AddTown(Object& canvas, ResSceneControler& map) {
  const nlohmann::json plan = ReadJsonAsset("map.json");
  const float width = plan.at("width").get<float>();
  ScrollView& view = AddScrollView(canvas, "WorldScreen", {}, kCanvasSize, Axis::Horizontal);
  view.Self().fillsParent = true;
  view.Self().Add<WorldScreenShifter>();
  view.SetContentLength(width * kCanvasUnitsPerArtPixel);

  Object& town = view.Content().AddChild("Town").Anchor(anchor::kLeft);
  // Rounds up so that the last tile covers the remainder: a width of 4000 takes three tiles,
  // land-1 to land-3.
  for (int tile = 0; float(tile) * kTileWidth < width; ++tile) {
    AddImage(town, "map/land-" + std::to_string(tile + 1), InTown({float(tile) * kTileWidth, kTileTop}));
  }
  AddClouds(town, width);
  AddVan(town, plan.at("road"));
  // Made before the restaurants, as each of them adds its sparkles to it.
  WorldParticalHandler& effects = town.Add<WorldParticalHandler>();
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    const Vec2 foot = PointOf(plan.at("buildings").at(std::to_string(restaurant)));
    map.parts.restaurants[restaurant] = AddRestaurant(town, restaurant, foot, effects);
  }
  return view;
}

} // namespace zestova
