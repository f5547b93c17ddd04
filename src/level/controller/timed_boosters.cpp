/*
 * Takes the price of a booster first, and only then changes the level for a while. The candies
 * pause customers directly, the cupcake raises a stored flag that the customers act on, and the
 * time stop adds seconds to the clock. A routine or a delayed call later puts away the visible
 * signs of each. When the price cannot be paid, a popup opens instead and the level's boosters
 * stay as they were.
 */
#include "level/controller/timed_boosters.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"
#include "level/boosters/booster_kinds.h"
#include "level/controller/level_clock.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/effects/falling_candy.h"
#include "services/store/buy_coins_pop.h"

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr keys::Name kCandyCount = keys::BoosterCount[kCandies];
constexpr keys::Name kCupCakeCount = keys::BoosterCount[kCupcake];

} // namespace

TimedBoosters::TimedBoosters(MainGameController& controller) : controller_(controller) {}

bool TimedBoosters::SpendOne(std::string_view countKey) {
  if (!Spend(Prefs(), countKey, 1)) {
    ShowNotEnough(Game().Canvas(), BuyCoinsPop::kBoosters);
    LogError("you dont have enough boster");
    return false;
  }
  return true;
}

void TimedBoosters::FreezeCustomerPatience() {
  if (!SpendOne(kCandyCount)) return;
  // Taken once, at the purchase, so this pause does not reach customers who come later.
  const std::vector<CustomerController*> present = CustomersInPlay(Game());
  Start(RunCandies({present.begin(), present.end()}));
}

Routine TimedBoosters::RunCandies(std::vector<Handle<CustomerController>> customers) {
  for (const auto& customer : customers) {
    customer->parts.candyRain->SetEnabled(true);
    customer->isPatiencePause = true;
  }
  controller_->parts.ui.freezeClock->SetEnabled(true);

  if (!Prefs().Flag(keys::isPatienceFreezed)) co_await Seconds(GameData::NoOfSecondsToFreezeCustomerPatience);

  Log("Patience UnFREEZED.");
  for (const auto& customer : customers) customer->isPatiencePause = false;
  controller_->parts.ui.freezeClock->SetEnabled(false);
  Prefs().SetFlag(keys::isCandiesSelected, false);
  DisableCustomersCandies();
}

void TimedBoosters::FillCustomerPatience() {
  if (!SpendOne(kCupCakeCount)) return;
  for (CustomerController* customer : CustomersInPlay(Game())) {
    customer->parts.candyRain->SetEnabled(true);
    // While this is up, each seated customer refills itself in its own OnFrame and its drain
    // stands still.
    Prefs().SetFlag(keys::isPatienceFilled, true);
  }
  Start(DiableCandies());
}

Routine TimedBoosters::DiableCandies() {
  // The refill lasts one second, the candy rain three in all.
  co_await Seconds(1);
  Prefs().SetFlag(keys::isCupCakeSelected, false);
  Prefs().SetFlag(keys::isPatienceFilled, false);
  co_await Seconds(2);
  DisableCustomersCandies();
}

void TimedBoosters::DisableCustomersCandies() {
  for (CustomerController* customer : CustomersInPlay(Game())) customer->parts.candyRain->SetEnabled(false);
  // Found by tag, so the candies go whichever customer they fell for.
  for (Object* candy : Game().FindTagged(kCandyTag)) candy->Destroy();
}

void TimedBoosters::FreezeTime() {
  LogError("Call from freeze time function");
  if (!SpendGems(Prefs(), GameData::NoOfGemsRequiredToStopTimer)) {
    ShowNotEnough(Game().Canvas(), BuyCoinsPop::kGems);
    LogError("you dont have enough boster");
    return;
  }
  // gameTimer keeps these seconds, so the stop works as extra time even after the switch is
  // written again.
  controller_->parts.clock->AddTimeAndStop(GameData::NoOfSecondsToStopGameTimer);
  controller_->parts.ui.timerClock->SetEnabled(true);
  // Only takes the icon away; the clock itself is not touched again.
  After(GameData::NoOfSecondsToStopGameTimer, [this] { controller_->parts.ui.timerClock->SetEnabled(false); });
}

} // namespace zestova
