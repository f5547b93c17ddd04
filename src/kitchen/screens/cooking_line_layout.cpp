/*
 * Builds a kitchen's cooking line from its layout: ingredient sources, toppings, wares, oven
 * heater, plates and bin. Each station's objects are stood on the worktop and given their
 * components, and handles to them go into worktop.kitchen and partly into worktop.stations, where
 * other code finds them. BuildCookingLine() must keep its order, because the heater looks up
 * finished wares and the bin looks up the dish pictures of finished plates. The restaurant decides
 * which handlers are added, above all in the pizzeria, where trays take the place of plates.
 */
#include "data/game_data.h"
#include "engine/draw/art.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/run.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dressing_tap_handler.h"
#include "kitchen/line/ingredient_tap_handler.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/line/locked_stations.h"
#include "kitchen/line/main_ingredients_handler.h"
#include "kitchen/line/oven_heater_control.h"
#include "kitchen/line/plate_rules.h"
#include "kitchen/line/plate_tap_handler.h"
#include "kitchen/line/trash_bin_controller.h"
#include "kitchen/line/tray.h"
#include "kitchen/line/tray_oven_timer.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/screens/fumes_layout.h"
#include "kitchen/screens/kitchen_layout.h"
#include "kitchen/screens/worktop.h"

#include <fmt/core.h>

namespace zestova {
namespace {

void BuildSources(Worktop& worktop) {
  for (int number = 1; number <= 4; ++number) {
    const std::optional<Vec2> at = worktop.layout.sources[number - 1];
    // A missing source leaves its handle empty and does not shift the others: number 3 is at index
    // 2 in every kitchen.
    if (!at) continue;
    const std::string role = fmt::format("source-{}", number);
    Object& source = worktop.Stand(fmt::format("Source{}", number), *at, role);
    worktop.TakeTaps(source, role);
    if (worktop.kitchen.restaurant == kPizzeria) {
      source.Add<MainIngredientsHandler_3>(number);
    } else {
      source.Add<MainIngredientsHandler>(number);
    }
    worktop.kitchen.sources[number - 1] = source;
  }
  // Numbers 2 and 4, the appetizer's base and raw item; either handle may be empty.
  worktop.stations.appetizerParts = {worktop.kitchen.sources[1], worktop.kitchen.sources[3]};
}

void BuildToppings(Worktop& worktop) {
  for (int number = 1; number <= std::ssize(worktop.layout.toppings); ++number) {
    const std::string role = fmt::format("topping-{}", number);
    Object& topping = worktop.Stand(fmt::format("Topping{}", number), worktop.layout.toppings[number - 1], role);
    worktop.TakeTaps(topping, role);
    topping.Add<DressingTapHandler>(number);
    // The kitchen has room for four toppings, and at() throws if a layout lists more.
    worktop.kitchen.toppings.at(number - 1) = topping;
  }
  worktop.stations.dressings = worktop.kitchen.toppings;
}

/// The Steak House's third and fourth grills are bought and numbered as other kitchens' appetizer wares are.
struct WareNumber {
  int group;
  int number;
};

WareNumber NumberWare(int restaurant, int dishKind, int index) {
  // In the Steak House, indices 0 to 3 become group 0 numbers 1 and 2, then group 1 numbers 1 and
  // 2. Elsewhere the group is the dish kind, and index 2 is simply number 3.
  return restaurant == kSteakHouse ? WareNumber{index / 2, index % 2 + 1} : WareNumber{dishKind, index + 1};
}

/// Such as "3_1": how the burn overlay and the burn hint know a ware.
std::string WareCode(int restaurant, WareNumber ware) {
  const bool byBaseSource = restaurant == kGourmetBistro || restaurant == kPizzeria;
  return fmt::format("{}_{}", byBaseSource ? BaseSourceOf(ware.group) : RawSourceOf(ware.group), ware.number);
}

void BuildWare(Worktop& worktop, int dishKind, int index) {
  const int restaurant = worktop.kitchen.restaurant;
  const auto [at, timerAt] = worktop.layout.wares[dishKind][index];
  const bool cold = restaurant == kGelatoCorner;
  const WareNumber number = NumberWare(restaurant, dishKind, index);
  const std::string code = WareCode(restaurant, number);
  const std::string role = fmt::format("ware-{}", RoleOfKind(dishKind));
  // Dials go by the raw item's source in every kitchen, even where WareCode() goes by the base's.
  const std::string dial = fmt::format("{}_{}", RawSourceOf(number.group), number.number);

  // The ware starts hidden, with a locked picture in the same place; LockedStove is given the ware
  // it belongs to.
  Object& object = worktop.Stand("Ware" + code, at, role).Hide();
  worktop.Stand("LockedWare" + code, at, role + "-locked").Add<LockedStove>(object);
  auto& ware = object.Add<CookingWareHandler>();
  ware.parts.busyLook = worktop.AddBusyLook(object, role + "-busy");
  ware.parts.green = worktop.AddDial("Green" + dial, timerAt, cold ? Dial::Preparing : Dial::Cooking);
  ware.parts.red = worktop.AddDial("Red" + dial, timerAt, Dial::Burning);

  // In the pizzeria the tray brings its own timer and the oven only needs to take taps. Elsewhere
  // a hidden child item takes the taps and does the cooking.
  if (restaurant == kPizzeria) {
    worktop.TakeTaps(object, role);
  } else {
    Object& item = object.AddChild("Item" + code).Hide();
    worktop.TakeTaps(item, role);
    auto& cook = item.Add<IngredientsCookHandler>(dishKind, AddFumes(item, worktop.AddPicture(item, "Food", ""), cold));
    item.Add<IngredientTapHandler>(cook);
    // The decoration is optional: without art for it, cook.pappa stays empty.
    if (const std::string decoration = worktop.kitchen.SpriteFor(fmt::format("{}-decoration", RoleOfKind(dishKind)));
        object.Game().Art().Has(decoration)) {
      cook.pappa = item.AddChild("Pappa").Hide();
      cook.pappa->Add<Image>(decoration);
    }
    // Item and ware refer to each other, so both links have to be made.
    cook.ware = ware;
    ware.parts.item = cook;
  }

  // The kitchen files a ware under its dish kind, the stations under its group. The Steak House's
  // third grill is therefore in the list of its own dish kind here, but among the entrée wares
  // below.
  worktop.kitchen.wares[dishKind].push_back(ware);
  KitchenStations& stations = worktop.stations;
  (number.group == kMainDish ? stations.kitchenMainDishCookingWare : stations.kitchenEntreeDishCookingWare)
      .push_back(object);
}

/// One flicker of the heater's glow, begun `phase` steps into it, so that neighbouring ovens do not pulse together.
std::vector<Keyframe> Flicker(int phase, float low) {
  constexpr float kStepSeconds = 0.15f;
  constexpr std::array kShape{1.f, 0.35f, 0.85f, 0.5f, 1.f, 0.65f, 0.2f, 0.9f};
  std::vector<Keyframe> keys;
  // Runs one step past the eight shapes, so that the ninth key repeats the first and the loop
  // closes without a jump after 8 * 0.15 = 1.2 s. With phase 3, steps 0 and 8 both use shape 0.5.
  for (int step = 0; step <= std::ssize(kShape); ++step) {
    const float shape = kShape[(step + phase) % kShape.size()];
    // Squeezes the shape into the range from low to 1: with low at 0.55, a shape of 0.2 gives 0.55
    // + 0.45 * 0.2 = 0.64, and a shape of 1 stays 1.
    keys.push_back({step * kStepSeconds, low + (1 - low) * shape});
  }
  return keys;
}

void BuildOvenHeater(Worktop& worktop) {
  const std::vector<int>& heated = worktop.layout.heatedWares;
  if (heated.empty()) return;
  Object& heater = worktop.Stand("OvenHeater", {});
  Animator& animator = heater.Add<Animator>();
  Animation& baking = animator.State("Baking").Loop();
  animator.PlayWhenShown("Baking");
  auto& control = heater.Add<OvenHeaterControl_6>();

  constexpr float kUnderTheOven = 0.001f;
  // Heated wares beyond the number of glows the control can hold are left without one.
  for (int index = 0; index < std::min<int>(std::ssize(heated), std::ssize(control.glows)); ++index) {
    // The layout's entries are indices into the main wares, which is why those must be built by
    // now; at() throws on an index out of range.
    const Handle<CookingWareHandler>& oven = worktop.kitchen.wares[kMainDish].at(heated[index]);
    Object& glow = oven->Self().AddChild("Heat").Hide();
    Image& spill = worktop.AddPicture(glow, "Spill", "oven-heat-spill");
    spill.Self().position.z = kUnderTheOven;
    Image& vents = worktop.AddPicture(glow, "Vents", "oven-heat");
    // The first oven's vents and spill begin at steps 0 and 2, the second's at 3 and 5, so no two
    // of the four run in step.
    baking.Track(spill.Self(), Property::Alpha, Flicker(3 * index + 2, 0.7f))
        .Track(vents.Self(), Property::Alpha, Flicker(3 * index, 0.55f));
    control.glows[index] = glow;
    (index == 0 ? control.oven1 : control.oven2) = oven;
  }
}

DishHolder& MakeTray(Worktop& worktop, Object& object, int dishKind, std::string_view role) {
  Image& tray = worktop.AddPicture(object, "Tray", role);
  Image& dish = worktop.AddPicture(object, "Dish", "");
  auto& ovenTimer = object.Add<IngredientsCookHandler_3>(AddFumes(object, dish));
  // Enabling this timer starts a bake, so it stays off until the tray is loaded into an oven. It
  // sits on the same object as the tray because it finds the tray through Self().
  ovenTimer.SetEnabled(false);
  return object.Add<IngredientTapHandler_3>(dishKind, tray, dish, ovenTimer);
}

DishHolder& MakePlate(Worktop& worktop, Object& object, int dishKind, std::string_view role) {
  // The dish picture is hidden after serving in such a kitchen, so the bare place gets a mark of
  // its own.
  if (PlateRulesOf(worktop.kitchen.restaurant).customerKeepsPlate) worktop.AddPlaceMark(object, role);
  return object.Add<PlateTapHandler>(dishKind, worktop.AddPicture(object, "Dish", role));
}

void BuildPlates(Worktop& worktop) {
  auto& locks = worktop.Stand("LockedPlates", {}).Add<LockedPlatesScript>();
  const auto make = worktop.kitchen.restaurant == kPizzeria ? MakeTray : MakePlate;
  int number = 0;
  for (const int dishKind : {kMainDish, kAppetizer}) {
    const std::string role = fmt::format("plate-{}", RoleOfKind(dishKind));
    for (const Vec2 at : worktop.layout.plates[dishKind]) {
      // The numbers run on across both kinds: after three main plates, the first appetizer plate
      // is Plate4. The cover shares its plate's number.
      ++number;
      locks.covers[dishKind].push_back(worktop.Stand(fmt::format("LockedP{}", number), at, role + "-locked"));
      Object& plate = worktop.Stand(fmt::format("Plate{}", number), at).Hide();
      plate.tag = dishKind == kMainDish ? "servingPlate-main" : "servingPlate-antree";
      worktop.TakeTaps(plate, role);
      worktop.kitchen.plates[dishKind].push_back(make(worktop, plate, dishKind, role));
    }
  }
}

void BuildTrashBin(Worktop& worktop) {
  OpenKitchen& kitchen = worktop.kitchen;
  Object& bin = worktop.Stand("TrashBin", worktop.layout.trashBin, "trash-bin");
  bin.tag = "trashbin";
  kitchen.trashBin = bin;

  const bool dims =
      kitchen.restaurant == kPizzeria || kitchen.restaurant == kGelatoCorner || kitchen.restaurant == kBakery;
  // In the other kitchens the bin gets no controller and keeps its colour.
  if (!dims) return;
  auto& controller = bin.Add<TrashBinController>();
  for (const auto& plates : kitchen.plates) {
    // "Dish" is the name MakeTray() and MakePlate() both give the picture. That picture is what
    // flies to the bin, while a plate stays in its place.
    for (const auto& plate : plates) controller.plates.push_back(plate->Self().Require("Dish"));
  }
}

} // namespace

void BuildCookingLine(Worktop& worktop) {
  BuildSources(worktop);
  BuildToppings(worktop);
  for (const int dishKind : {kMainDish, kAppetizer}) {
    for (int index = 0; index < std::ssize(worktop.layout.wares[dishKind]); ++index)
      BuildWare(worktop, dishKind, index);
  }
  BuildOvenHeater(worktop);
  BuildPlates(worktop);
  BuildTrashBin(worktop);
}

} // namespace zestova
