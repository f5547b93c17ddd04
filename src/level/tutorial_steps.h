#pragma once

// The steps of the kitchens' tutorials, which the tutorials show and the stations complete. Their numbers are part of
// the save's keys and of assets/tutorials.json.

/// The Steak House's, which are the onboarding of the whole game.
namespace zestova::onboarding {

enum Step {
  kWelcome = 1,
  kFirstCustomers,
  kTakeSteak,
  kWaitForSteak,
  kPlateSteak,
  kAddSalad,
  kServeSteak,
  kServeDrink,
  kLevelComplete,
  kCustomersWantMore,
  kCheese,
  kDishesTarget,
  kOlives,
  kLettuce,
  kLikesTarget,
  kCandies,
  kFruitSalad,
  kUpgradeKitchen,
  kPressPause = 20,
  kChooseBoosters,
  kCupcake,
  kBurnedSteak = 25,
};

} // namespace zestova::onboarding

/// Those that seven kitchens share.
namespace zestova::kitchen_step {

enum Step {
  kPutMainBase = 1,
  kPutMainItem,
  kWaitForMain,
  kPlateMain,
  kServeMain,
  kPutAppetizerBase,
  kPutAppetizerItem,
  kWaitForAppetizer,
  kPlateAppetizer,
  kServeAppetizer,
  kSideOrder,
};

} // namespace zestova::kitchen_step

namespace zestova::pizzeria_step {

enum Step {
  kPutPizzaBase = 1,
  kFillPizza,
  kBakePizza,
  kWaitForPizza,
  kTakeOutPizza,
  kServePizza,
  kAnnounceLasagne,
  kPutLasagneBase,
  kFillLasagne,
  kBakeLasagne,
  kWaitForLasagne,
  kTakeOutLasagne,
  kServeLasagne,
};

/// The step key under which the lasagne run is stored as done.
inline constexpr int kLasagneRunDone = 5;

} // namespace zestova::pizzeria_step
