/*
 * Builds a restaurant's kitchen screen: the layout is loaded, the shared OpenKitchen is reset, the
 * scenery goes up, and a Worktop then gathers the stations that the level takes over. The layout
 * has to outlive the Worktop, which keeps a reference to it.
 */
#include "kitchen/screens/kitchen_screen.h"

#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/view.h"
#include "engine/kit/kit.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/screens/kitchen_layout.h"
#include "kitchen/screens/worktop.h"
#include "kitchen/service/tutorials/tutorial_guide.h"
#include "level/build_level.h"
#include "level/popups/offers/show_burn_msg.h"
#include "level/world_layers.h"

namespace zestova {
namespace {

void AddScenery(Run& run, std::string_view role, int sortingLayer, Vec2 at = FrameToWorld({0, 0})) {
  AddImage(run.World(), run.Shared<OpenKitchen>().SpriteFor(role), at).Self().layer = sortingLayer;
}

void BuildKitchen(Run& run, int restaurant) {
  // Opened by its name alone, as a developer does, a kitchen plays its first level.
  if (run.Shared<Selection>().resID != restaurant || run.Shared<GameData>().customersOrder.empty()) {
    // Also runs when the right restaurant is selected but no customers have been prepared for it.
    SelectAndPrepareLevel(run, restaurant, 0);
  }

  const KitchenLayout layout = OpenEmptyKitchen(run, restaurant);
  Worktop worktop(run, layout);
  BuildCookingLine(worktop);
  BuildDrinks(worktop);
  BuildSideOrder(worktop);
  // Compares the tap areas in pairs, so it has to follow the last station that takes taps.
  worktop.ShareOutTaps();
  BuildLevel(run, std::move(worktop.stations));
  BuildTutorial(run, restaurant);
  run.Instance<ShowBurnMsg>()->toWare = layout.burnSpotToWare;
}

} // namespace

KitchenLayout OpenEmptyKitchen(Run& run, int restaurant) {
  KitchenLayout layout = KitchenLayout::Load(restaurant);
  // A fresh value drops the glasses and side slots that an earlier kitchen left here. The
  // restaurant and its looks are filled in before AddScenery asks this object for sprites.
  OpenKitchen& kitchen = run.Shared<OpenKitchen>() = {};
  kitchen.restaurant = restaurant;
  kitchen.looks = layout.looks;
  AddScenery(run, "room", layer::kRoom);
  AddScenery(run, "sign", layer::kSign, layout.sign);
  AddScenery(run, "sign-name", layer::kSign, layout.sign);
  AddScenery(run, "worktop", layer::kWorktop);
  return layout;
}

void RegisterKitchenScreens(Run& run) {
  for (int restaurant = 0; restaurant < kRestaurantCount; ++restaurant) {
    // The lambda copies the number, because the loop is long over when a screen is built.
    // Restaurant 2 gets the atlas "Restaurant-2" beside the four shared ones.
    run.Screens().Register(std::string(resSceneNames[restaurant]),
                           {.build = [restaurant](Run& opened) { BuildKitchen(opened, restaurant); },
                            .atlases = {fmt::format("Restaurant-{}", restaurant), "customers", "ui", "hud", "chef"}});
  }
}

} // namespace zestova
