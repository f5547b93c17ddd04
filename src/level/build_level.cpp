/*
 * Completes a kitchen whose stations already stand in the world. It adds the controller's object
 * and puts it ahead of them, resets the tutorial, attaches the level's components and builds the
 * interface last, when the controller's other parts are set.
 */
#include "level/build_level.h"

#include "data/fitting/camera_controller.h"
#include "engine/scene/run.h"
#include "level/coins/coin_piles.h"
#include "level/controller/customer_supply.h"
#include "level/controller/level_clock.h"
#include "level/controller/main_game_controller.h"
#include "level/controller/popup_watch.h"
#include "level/controller/timed_boosters.h"
#include "level/customers/customer_layout.h"
#include "level/stations/enable_dressing_ingredient.h"
#include "level/tutorial_state.h"

namespace zestova {

MainGameController& BuildLevel(Run& run, KitchenStations stations) {
  Object& world = run.World();
  // A copy taken before the controller's object is added, so it lists only what the kitchen built.
  // Bringing these objects to the front one after another keeps their order among themselves and
  // leaves the controller ahead of them.
  const std::vector<Object*> kitchen = world.Children();
  Object& home = world.AddChild("GameController");
  home.tag = "GameController";
  // Objects are created in tree order, and stations read what the controller sets up.
  for (Object* object : kitchen) object->BringToFront();

  run.Shared<TutorialState>().Reset();
  world.AddChild("Main Camera").Add<CameraController>();

  auto& controller = home.Add<MainGameController>();
  run.SetInstance(controller);
  // Has to come before `stations` is moved into the controller's parts. After that the parameter
  // must not be read.
  home.Add<EnableDressingIngredient>(stations);
  home.Add<PopupWatch>(controller);
  // A braced list is evaluated from top to bottom, so the components are added in the order
  // written here.
  controller.parts = {.stations = std::move(stations),
                      .clock = home.Add<LevelClock>(controller),
                      .supply = home.Add<CustomerSupply>(controller, AddCustomers(world, controller)),
                      .coinPiles = home.Add<CoinPiles>(AddCoinPiles(world)),
                      .boosters = home.Add<TimedBoosters>(controller)};
  controller.parts.ui = BuildLevelInterface(run, controller);
  return controller;
}

} // namespace zestova
