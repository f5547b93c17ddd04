/*
 * Prepares a save, opens a level and plays it without serving, so that the customers stay seated
 * while the kitchen fills up. Each round of taps is followed by a check of the seats, until all
 * are taken or the time runs out. Then the candies are set off, and the result is checked once
 * more before the caller measures anything.
 */
#include "bench/busy_kitchen.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "drive/driver.h"
#include "engine/save/save_store.h"
#include "level/boosters/booster_kinds.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/effects/falling_candy.h"
#include "level/tutorial_steps.h"
#include "menus/upgrades/kitchen_shop.h"
#include "player/kitchen_view.h"
#include "player/pointing.h"

#include <algorithm>
#include <fmt/core.h>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr int kLevel = 18;
constexpr int kSeats = 4;
constexpr double kLongestWaitSeconds = 60, kSecondsUntilCandiesLand = 1.5;

// Writes the unlocked levels, finished tutorials and top upgrades, plus one candy booster for
// OpenBusyKitchen to spend. It has to run before the level is opened, so that the level starts
// from these values.
void PrepareSave(SaveStore& prefs, int restaurant) {
  prefs.SetInt(keys::HighestLevelUnlocked, 200);
  prefs.SetInt(keys::BoosterCount[kCandies], 1);
  prefs.SetFlag(Key(keys::isResTutorialCompleted, restaurant), true);
  prefs.SetFlag(keys::FirstDishBurned, true);
  prefs.SetFlag(Key(keys::TutRes06, onboarding::kDishesTarget), true);
  for (const auto* grid : {&keys::mainIngredientsMaxCounts, &keys::CookingTimeUpgrade, &keys::ProductUpgradeLevel}) {
    for (const keys::Name key : (*grid)[restaurant]) prefs.SetInt(key, kTopUpgradeLevel);
  }
  prefs.SetInt(keys::drinksMaxCounts[restaurant][0], kTopUpgradeLevel);
  prefs.SetInt(keys::NewSideOrderMaxCounts[restaurant][0], kTopUpgradeLevel);
}

/// Starts every station and plates what is cooked, but serves nobody.
void StockUp(Driver& driver) {
  const KitchenView view = Glance(driver.CurrentRun());
  std::vector<Object*> targets{view.sideMachine};
  for (const KitchenView::Line& line : view.lines) {
    targets.insert(targets.end(), {line.baseSource, line.rawSource});
    targets.insert(targets.end(), line.cooked.begin(), line.cooked.end());
    for (const KitchenView::Plate& plate : line.plates) {
      if (plate.stage == KitchenView::Stage::Unbaked) targets.push_back(plate.object);
    }
  }
  // A kitchen view can hold null for what is not there, and PixelOf needs an object.
  std::erase(targets, nullptr);
  std::vector<Vec2> pixels(targets.size());
  // All positions are worked out before the first tap, so no pointer from the view is used after a
  // tap has changed the kitchen.
  std::ranges::transform(targets, pixels.begin(), [](const Object* target) { return PixelOf(*target); });
  for (const Vec2 pixel : pixels) driver.Tap(pixel);
  driver.Wait(0.6);
}

// Counts the customers who sit, not all those in play, so one who is still walking in does not
// fill a seat.
bool EverySeatIsTaken(Run& run) {
  return std::ranges::count(CustomersInPlay(run), true, &CustomerController::isOnSeat) == kSeats;
}

} // namespace

void OpenBusyKitchen(Driver& driver, int restaurant) {
  Run& run = driver.CurrentRun();
  PrepareSave(run.Prefs(), restaurant);
  driver.OpenLevel(restaurant, kLevel);
  // A burned dish would stop some of the levels with an offer.
  run.Prefs().SetFlag(keys::isBurnResistSelected, true);
  // The limit is on the run's own clock, not on the time that the machine takes. Running out of it
  // is not an error yet: the check at the end decides.
  for (const double end = run.time.realNow + kLongestWaitSeconds; !EverySeatIsTaken(run) && run.time.realNow < end;) {
    StockUp(driver);
  }
  if (const Object* candies = run.FindNamed("sB1")) driver.Tap(PixelOf(*candies));
  driver.Wait(kSecondsUntilCandiesLand);
  // The seats are checked again because a customer may have left while the candies fell. A time
  // scale of zero means that the game stands still, which would make the measured frames too
  // cheap.
  if (!EverySeatIsTaken(run) || run.FindTagged(kCandyTag).empty() || run.time.scale == 0) {
    throw std::runtime_error(fmt::format("restaurant {} did not get busy", restaurant));
  }
}

} // namespace zestova
