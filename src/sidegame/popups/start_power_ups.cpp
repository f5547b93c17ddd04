/*
 * Sells the start power-ups: each Activate method hands Buy its flag in the shared PlayState, its
 * price and its tick mark.
 */
#include "sidegame/popups/start_power_ups.h"

#include "sidegame/clocks/customer_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {

void StartPowerUps::ActivateHintPowerUp() {
  Buy(Shared<PlayState>().hintsPowerActive, hintPowerPrice, *parts_.boughtMarks[0]);
}

void StartPowerUps::ActivateTipMasterPowerUp() {
  Buy(Shared<PlayState>().tipsMasterPowerActive, tipsMasterPowerPrice, *parts_.boughtMarks[1]);
}

void StartPowerUps::ActivateHappyTimePowerUp() {
  if (Buy(Shared<PlayState>().happyTimePowerActive, happyTimePowerPrice, *parts_.boughtMarks[2])) {
    // Only a purchase that went through touches the customers' timer; a refused or repeated tap
    // leaves it alone.
    Instance<CustomerTimer>()->Self().Require<Animator>().Play("CustomerTimerIdle");
  }
}

bool StartPowerUps::Buy(bool& active, int price, Object& mark) {
  // Comes before the price check, so tapping a bought card neither charges again nor shakes the
  // purse.
  if (active) return false;
  // Exactly enough is enough: 800 coins buy Happy Time, 799 do not.
  if (Globals(Game()).coins < price) {
    parts_.CoinsHolder->Play("NotEnoughCoins");
    return false;
  }
  // The amount is a change to the purse, so a price goes in as a negative number.
  BuyStartPowerUp(-price);
  active = true;
  mark.Show();
  return true;
}

void StartPowerUps::BuyStartPowerUp(int amount) {
  Start(Globals(Game()).moneyCounter(amount, parts_.NumberOfCoinsGoal));
  Instance<LevelGenerator>()->RefreshCoins();
}

} // namespace zestova::sidegame
