/*
 * Handles the prompt's two buttons: buying starts a wait for the save's ad-free flag, closing
 * first calls for the win ad.
 */
#include "services/prompts/ads_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "services/ads/ads_handler.h"
#include "services/purchases/iap_handler.h"

namespace zestova {

void AdsPopup::BuyRemoveAds() {
  PlayClick(*this);
  Instance<IapHandler>()->BuyItems(product::kNoAds);
  // A repeated press replaces the earlier wait, so one routine at most closes the popup.
  StopRoutines();
  Start(CloseWhenBought());
}

Routine AdsPopup::CloseWhenBought() {
  co_await Until([&] { return Prefs().Flag(SharedPreferences::RemoveAds); });
  popup_->CloseAndDestroy();
}

void AdsPopup::CloseAdsPopup() {
  PlayClick(*this);
  Instance<AdsHandler>()->ShowAdsAtGameWin();
  popup_->CloseAndDestroy();
}

} // namespace zestova
