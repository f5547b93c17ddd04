/*
 * Shows and clears the coins at each seat by means of two saved flags. isCustomerLeaving asks for
 * a pile and is dropped when the pile appears; isCoinsCollected is set when the pile goes, and
 * CustomerSupply seats nobody there before that.
 */
#include "level/coins/coin_piles.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/effects/level_effects.h"

namespace zestova {

void CollectCoins::OnEnabled() {
  Self().scale = {0.3f, 0.3f};
  ScaleTo(Self(), {1, 1}, 0.35f, Ease::OutBack);
  twinkle_.StartContinuousEmission();
  twinkle_.ShowParticles(4);
}

void CollectCoins::OnPress() {
  Collect();
}

void CollectCoins::Collect() {
  Prefs().SetFlag(SharedPreferences::isCoinsCollected[seat_], true);
  ShowSparkle(Game(), Self().GlobalPosition());
  twinkle_.StopEmission();
  Self().Hide();
}

void CoinPiles::OnCreated() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    // Seats start out as collected, or CreateCustomer would refuse them. A leaving flag saved by
    // earlier play would otherwise bring up a pile that no customer left.
    Prefs().SetFlag(SharedPreferences::isCoinsCollected[seat], true);
    Prefs().SetFlag(SharedPreferences::isCustomerLeaving[seat], false);
  }
  Start(ShowMsgtoPickCoins());
}

void CoinPiles::ShowCoinsWhenCustomerLeft() {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    if (!Prefs().Flag(SharedPreferences::isCustomerLeaving[seat])) continue;
    // Dropped as the pile appears, so one departure gives one pile. Other seats keep their flag
    // for a later call.
    Prefs().SetFlag(SharedPreferences::isCustomerLeaving[seat], false);
    collectableCoins_[seat]->Self().Show();
    return;
  }
}

Routine CoinPiles::ShowMsgtoPickCoins() {
  while (true) {
    // A look every 4.5 seconds plus 1.1 seconds of grace normally lets an untouched pile lie for
    // between 1.1 and about 5.6 seconds.
    co_await Seconds(4.5f);
    for (int seat = 0; seat < kSeatCount; ++seat) {
      if (collectableCoins_[seat]->IsActive()) Start(RemoveCoinsIfUserDontPick(seat));
    }
  }
}

Routine CoinPiles::RemoveCoinsIfUserDontPick(int seat) {
  co_await Seconds(1.1f);
  // The player may have been quicker, and the seat may be taken again by now.
  if (collectableCoins_[seat]->IsActive()) collectableCoins_[seat]->Collect();
}

} // namespace zestova
