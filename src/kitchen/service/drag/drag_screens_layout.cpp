/*
 * Puts up two developer screens on the Steak House's empty kitchen. TouchSources ties ingredient
 * sources to a plate that queues what is dropped on it; it does without BuildLevel, and so sets up
 * the level state and the camera itself. DragKitchen prepares an endless shift, stands its own
 * stations, and only then builds a level, which is given no stations. Both share out the taps once
 * their tappable stations stand.
 */
#include "data/fitting/camera_controller.h"
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/scene/screens.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/screens/kitchen_layout.h"
#include "kitchen/screens/kitchen_screen.h"
#include "kitchen/screens/worktop.h"
#include "kitchen/service/drag/cooking.h"
#include "kitchen/service/drag/delivery_queue.h"
#include "kitchen/service/drag/drag_screens.h"
#include "kitchen/service/drag/drinks_prep_handler.h"
#include "kitchen/service/drag/endless_shift.h"
#include "kitchen/service/drag/side_orders.h"
#include "level/build_level.h"
#include "level/level_state.h"
#include "level/seats.h"
#include "level/world_layers.h"
#include "services/look/developer_banner.h"

namespace zestova {
namespace {

constexpr Vec2 kQueuePlateAt = FrameToWorld({910, 738});
constexpr float kQueuePlateScale = 2.1f;

// Picture and tap area come from the same role, so they match. Without a tag, as for the wares,
// the station's tag is empty.
Object& StandTappable(Worktop& worktop, std::string name, Vec2 at, std::string_view role, std::string_view tag = {}) {
  Object& station = worktop.Stand(std::move(name), at, role);
  station.tag = tag;
  worktop.TakeTaps(station, role);
  return station;
}

void BuildTouchSources(Run& run) {
  const KitchenLayout layout = OpenEmptyKitchen(run, kSteakHouse);
  // Begins with a clean slate, as the queue writes deliveryQueueIsFull into this state on every
  // frame.
  run.Shared<LevelState>() = {};
  run.World().AddChild("Main Camera").Add<CameraController>();
  Worktop worktop(run, layout);
  const OpenKitchen& kitchen = worktop.kitchen;

  Object& plate = worktop.Stand("ServingPlate", kQueuePlateAt, "plate-main");
  plate.tag = drag::tag::kServingPlate;
  plate.scale = Vec2(kQueuePlateScale);
  // The number of slots is the plate's capacity. The banner below tells the player "three", so the
  // two have to change together.
  auto& queue = plate.Add<DeliveryQueue>(std::vector{ArtStep(-135, -12), ArtStep(0, -12), ArtStep(135, -12)});
  plate.Add<ProductManager>();

  std::vector<ItemTemplate> items;
  for (int number = 1; number <= std::ssize(layout.toppings); ++number) {
    items.push_back({Key("Topping", number), kitchen.SpriteFor(Key("topping-", number)), 0.7f});
  }
  items.push_back({"Steak", kitchen.SpriteFor("main-raw"), 0.8f});
  // Ids count from 1 in the order of `items`, toppings first and the steak last. With two
  // toppings, ids 1 and 2 stand at the toppings' places, and 3 stands at the layout's third
  // source, which must therefore exist.
  for (int id = 1; id <= std::ssize(items); ++id) {
    const bool isTopping = id <= std::ssize(layout.toppings);
    StandTappable(worktop, Key("Source", id), isTopping ? layout.toppings[id - 1] : *layout.sources[2],
                  isTopping ? Key("topping-", id) : "source-3", IngredientsController::kTag)
        .Add<IngredientsController>(items, id, queue);
  }
  // The plate has taken no tap area, so only the sources are trimmed.
  worktop.ShareOutTaps();

  AddDeveloperBanner(run, "Touch sources",
                     "Drag an ingredient from its source to the plate, which holds three. A source rests for a "
                     "second after each one.");
  Button& clear = AddButton(run.Canvas(), "ClearBtn", "Clear plate", {-480, 75}, Hue::Red);
  clear.Self().Anchor(anchor::kBottom);
  clear.clicked.Connect(queue, &DeliveryQueue::Clear);
}

void AddGlasses(Worktop& worktop) {
  // A fixed look: the machine does not follow the number of glasses bought, and all the layout's
  // glasses are in view from the start.
  worktop.Stand("DrinkMachine", worktop.layout.drinkMachine, "drink-machine-3");
  drag::DrinksPrepHandler::Sprites sprites{worktop.kitchen.SpriteFor("glass-empty")};
  // Entry 0 is the empty glass, and the others are one ahead of their art: entry 1 shows
  // "glass-0", entry 2 "glass-1".
  for (int frame = 1; frame < std::ssize(sprites); ++frame)
    sprites[frame] = worktop.kitchen.SpriteFor(Key("glass-", frame - 1));
  for (int number = 0; const auto& glass : worktop.layout.glasses) {
    StandTappable(worktop, Key("Glass", ++number), glass.at, "glass-empty", drag::tag::kDrink)
        .Add<drag::DrinksPrepHandler>(sprites);
  }
}

void AddSideMachine(Worktop& worktop) {
  Object& machine =
      StandTappable(worktop, "SideMachine", worktop.layout.sideMachine.at, "side-machine", drag::tag::kSideOrderDish);
  drag::SideOrderHandler::Parts parts{.sideSprite = worktop.kitchen.SpriteFor("side-ready"),
                                      .busyLook = worktop.AddBusyLook(machine, "side-machine-busy")};
  // The spots stand on the worktop in their own right, not as children of the machine, and take no
  // taps. They are gathered before the handler is added, because it receives them all at once.
  for (int number = 0; const Vec2 at : worktop.layout.sideSlots) {
    Object& spot = worktop.Stand(Key("SideSpot", ++number), at);
    worktop.AddPlaceMark(spot, "side-empty");
    parts.sideOrderPlacements.emplace_back(spot.Add<drag::SideOrderPlacementHandler>());
  }
  machine.Add<drag::SideOrderHandler>(std::move(parts));
}

void AddPlatesAndWares(Worktop& worktop) {
  const OpenKitchen& kitchen = worktop.kitchen;
  const auto& plates = worktop.layout.plates[kMainDish];
  // The order counts: DressingIngredientsHandler treats id 3 as a whole dish that replaces the
  // picture, so the dressed steak has to stay third.
  const std::vector<ItemTemplate> toppings{{"Salad", kitchen.SpriteFor("topping-1"), 0.45f},
                                           {"Olives", kitchen.SpriteFor("topping-2"), 0.45f},
                                           {"DressedSteak", kitchen.SpriteFor("dish-CD3")}};
  // Topping `id` stands at plates[id - 1], and the serving plate takes the last place. The layout
  // thus needs at least four main plates if the serving plate is to have a place to itself.
  for (int id = 1; id <= std::ssize(toppings); ++id) {
    StandTappable(worktop, Key("Topping", id), plates[id - 1], "dish-C", drag::tag::kIngredient)
        .Add<drag::DressingIngredientsHandler>(toppings, id);
  }
  worktop.Stand("ServingPlate", plates.back(), "plate-main").tag = drag::tag::kServingPlate;

  // The front row would be within the bin's reach.
  for (const int number : {1, 2}) {
    // The digit in "Dish3" is data: the item's timer reads it as its dishID, which picks the slot
    // that is taken and freed.
    StandTappable(worktop, Key("Ware", number), worktop.layout.wares[kMainDish][number - 1].at, "ware-main")
        .Add<drag::CookingWareHandler>(ItemTemplate{"Dish3", kitchen.SpriteFor("main-raw")});
  }
  // Needs no tap area, because a dropped item looks for the bins itself.
  worktop.Stand("TrashBin", worktop.layout.trashBin, "trash-bin").Add<drag::TrashBinController>();
}

void BuildDragKitchen(Run& run) {
  drag::EndlessShift::Prepare(run);
  const KitchenLayout layout = OpenEmptyKitchen(run, kSteakHouse);
  Worktop worktop(run, layout);
  AddGlasses(worktop);
  AddSideMachine(worktop);
  AddPlatesAndWares(worktop);
  worktop.ShareOutTaps();
  // The empty stations leave the level nothing to show or reveal here; these stations are run by
  // their own handlers.
  BuildLevel(run, {});
  run.World().AddChild("EndlessShift").Add<drag::EndlessShift>(int(layout.sideSlots.size()));

  // There is no goal to show and no level to pause or quit.
  for (const char* display : {"TopBar", "SideBoosters"}) {
    // Made invisible but kept in the canvas. Alpha alone would not stop the part from taking taps,
    // so that is switched off as well.
    Object& part = run.Canvas().Require(display);
    part.alpha = 0;
    part.takesTaps = false;
  }
  AddDeveloperBanner(run, "Drag kitchen",
                     "Drag drinks and sides to the customers. Tap the side machine, a dish or a grill; drag a steak "
                     "to the bin. What you serve counts towards achievements.");
}

} // namespace

void RegisterTouchSourcesScreen(Run& run) {
  // The atlas is named outright and has to go with kSteakHouse, which the build function opens. A
  // change of kitchen needs a change here too.
  run.Screens().Register("TouchSources", {BuildTouchSources, {"Restaurant-6", "ui"}});
}

void RegisterDragKitchenScreen(Run& run) {
  // Unlike the touch sources, this screen seats customers, so it lists their atlas as well.
  run.Screens().Register("DragKitchen", {BuildDragKitchen, {"Restaurant-6", "customers", "ui"}});
}

} // namespace zestova
