#pragma once

/// The steps of the onboarding. Their numbers are part of the save's keys.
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
