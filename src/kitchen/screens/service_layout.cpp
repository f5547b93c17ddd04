/*
 * Builds the drinks and the side order on a Worktop, giving the stations their pictures, tap
 * areas, dials and handlers. A handler is handed the parts it drives and is recorded in the open
 * kitchen, while the objects that the level works with go into the worktop's stations. The tap
 * areas are still untrimmed at the end, so the caller has to share them out afterwards.
 */
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/art.h"
#include "engine/draw/image.h"
#include "engine/input/tap_area.h"
#include "engine/motion/animator.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/screens/kitchen_layout.h"
#include "kitchen/screens/worktop.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/side_order_rules.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "kitchen/service/side_order_topping_handler.h"

#include <algorithm>

namespace zestova {
namespace {

Object& AddStream(Worktop& worktop, Object& glass) {
  Object& stream = worktop.AddPicture(glass, "Flow", "drink-flow").Self().Hide();
  // One pour lasts 0.3 seconds. The stream narrows to 0.8 of its width, swells to 1.08 and ends at
  // 1, where it began, so the loop does not jump.
  AnimateWhenShown(stream, "Pour")
      .Track(stream, Property::ScaleX, {{0, 1}, {0.09f, 0.8f}, {0.2f, 1.08f}, {0.3f, 1}})
      .Loop();
  return stream;
}

/// The machine shudders while its busy look shows.
Object& AddMachineBody(Worktop& worktop, Object& machine) {
  Object& body = worktop.AddPicture(machine, "Body", "side-machine").Self();
  Object& busy = worktop.AddBusyLook(body, "side-machine-busy");
  constexpr float kShake = 0.014f;
  // Adds a track to the "Flicker" state that AddBusyLook has set up, so the Animator must already
  // be there. The track moves the body, which is the parent of the busy look, and ends at offset 0
  // so that the body is not left askew.
  busy.Require<Animator>().State("Flicker").Track(
      body, Property::OffsetX,
      {{0, 0}, {0.07f, kShake}, {0.21f, -kShake}, {0.35f, kShake}, {0.49f, -kShake}, {0.56f, 0}});
  return busy;
}

// `index` counts from 0 and the object's name from 1, so index 0 becomes "SideSlot1". The slot
// hangs under the machine, hence its place is turned into an offset from it.
void BuildSideSlot(Worktop& worktop, Object& machine, int index) {
  const auto hasArt = [&](std::string_view role) { return machine.Game().Art().Has(worktop.kitchen.SpriteFor(role)); };
  Object& slot = machine.AddChild(fmt::format("SideSlot{}", index + 1),
                                  worktop.layout.sideSlots[index] - worktop.layout.sideMachine.at);
  // In front of the machine, and of the slots that stand higher.
  slot.position.z = std::min(slot.position.y, 0.f) - 0.01f;
  // Sized by the finished side, not by the "side-empty" picture that the slot is built with.
  worktop.TakeTaps(slot, "side-ready");
  if (SideOrderRulesOf(worktop.kitchen.restaurant).customerKeepsDish) worktop.AddPlaceMark(slot, "side-empty");

  SideOrderTapHandler::Parts parts;
  parts.side = worktop.AddPicture(slot, "Side", "side-empty");
  // A kitchen without this art gets no "Mould" child, and the part keeps its default.
  if (hasArt("side-cover")) parts.mould = worktop.AddPicture(slot, "Mould", "side-cover");
  // The side starts ready to serve, so it looks as the order bubble shows it.
  if (hasArt("side-topped")) parts.readyRole = "side-topped";
  worktop.kitchen.sideSlots.push_back(slot.Add<SideOrderTapHandler>(parts));
}

} // namespace

// The layout must list at least one glass, as the clamp below needs an upper bound of 1 or more.
void BuildDrinks(Worktop& worktop) {
  KitchenStations& stations = worktop.stations;
  const int glassCount = int(worktop.layout.glasses.size());
  for (int taps = 1; taps <= glassCount; ++taps) {
    stations.drinksDispenserUpgrades.push_back(worktop.kitchen.SpriteFor(fmt::format("drink-machine-{}", taps)));
  }
  Object& dispenser = worktop.Stand("DrinkMachine", worktop.layout.drinkMachine);
  const int bought =
      dispenser.Game().Prefs().GetInt(SharedPreferences::drinksMaxCounts[worktop.kitchen.restaurant][0], 1);
  // The saved count is held to the sprites at hand and then turned into an index. With three
  // glasses, a count of 0 gives index 0, 2 gives 1 and 5 gives 2.
  stations.drinksDispenser =
      dispenser.Add<Image>(stations.drinksDispenserUpgrades[std::clamp(bought, 1, glassCount) - 1]);

  for (int number = 1; number <= glassCount; ++number) {
    const auto [at, timerAt] = worktop.layout.glasses[number - 1];
    // Every glass of the layout is built, bought or not, and starts hidden. The level gets them
    // through drinksInfo, in the order of their numbers.
    Object& glass = worktop.Stand(fmt::format("Glass{}", number), at).Hide();
    worktop.TakeTaps(glass, "glass-empty");
    // Braces evaluate from left to right, so "Drink" becomes a child of the glass before "Flow".
    const DrinkTapHandler::Parts parts{worktop.AddPicture(glass, "Drink", "glass-empty"), AddStream(worktop, glass),
                                       dispenser,
                                       worktop.AddDial(fmt::format("Drink{}", number), timerAt, Dial::Pouring)};
    worktop.kitchen.glasses.push_back(glass.Add<DrinkTapHandler>(parts));
    stations.drinksInfo.push_back(glass);
  }
}

void BuildSideOrder(Worktop& worktop) {
  const KitchenLayout& layout = worktop.layout;
  Object& machine = worktop.Stand("SideMachine", layout.sideMachine.at);
  worktop.TakeTaps(machine, "side-machine");
  // AddMachineBody returns the busy look, not the body, so the look is what the handler receives.
  worktop.kitchen.sideMachine = machine.Add<SideOrderHandler>(SideOrderHandler::Parts{
      AddMachineBody(worktop, machine), worktop.AddDial("SideOrder", layout.sideMachine.timer, Dial::Preparing)});
  worktop.stations.sideOrder = machine;
  // Relies on the TakeTaps call above, which adds the area.
  worktop.stations.sideOrderTapArea = machine.Require<TapArea>();
  for (int index = 0; index < std::ssize(layout.sideSlots); ++index) BuildSideSlot(worktop, machine, index);

  if (layout.sideTopping) {
    Object& topping = worktop.Stand("SideTopping", *layout.sideTopping, "side-topping");
    worktop.TakeTaps(topping, "side-topping");
    topping.Add<SideOrderToppingHandler_8>();
  }
}

} // namespace zestova
