/*
 * Handles the offers made to a player who lacks lives: a refill for gems, a rewarded video or the
 * life shop.
 */
#include "services/lives/no_life_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "data/wallet.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "services/ads/ads_handler.h"
#include "services/lives/init_script.h"
#include "services/store/buy_coins_pop.h"

namespace zestova {

void NoLifePopup::OnBuyWithGems() {
  PlayBtnSound();
  InitScript& lives = *Instance<InitScript>();
  // The last life may have come back while the popup stood open; there is then nothing to pay for.
  if (lives.WantsLives()) {
    // Payment comes before the lives; if it fails, nothing is added and this popup stays open.
    if (!SpendGems(Prefs(), kRefillPriceInGems)) {
      ShowNotEnough(*Self().Parent(), BuyCoinsPop::kGems);
      return;
    }
    // Adding the full five is enough from any count, as the sum is clamped: 2 + 5 is stored as 5.
    lives.AddLife(InitScript::kCapOfLife);
  }
  Game().Spawn("LifeCongImg", *Self().Parent());
  CloseLifePopup();
}

void NoLifePopup::OnWatchAds() {
  PlayBtnSound();
  // The callback holds this popup and can run after the method has returned, hence the wrapper.
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kLife, true, WhileAlive([this] { CloseLifePopup(); }));
}

void NoLifePopup::OpenLifeShop() {
  PlayBtnSound();
  Game().Spawn("LifeStorePopup", *Self().Parent());
}

void NoLifePopup::CloseLifePopup() {
  popup_->CloseAndDestroy();
}

void NoLifePopup::PlayBtnSound() {
  PlayClick(*this);
}

} // namespace zestova
