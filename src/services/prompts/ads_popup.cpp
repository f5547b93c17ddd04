#include "services/prompts/ads_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "services/ads/ads_handler.h"
#include "services/look/notice.h"
#include "services/purchases/iap_handler.h"
#include "services/store/buy_button_effects.h"
#include "services/store/store_widgets.h"

namespace zestova {

void AdsPopup::BuyRemoveAds() {
  PlayClick(*this);
  Instance<IapHandler>()->BuyItems(product::kNoAds);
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

void BuildRemoveAdsPrompt(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Remove Ads", .closeState = "OrvRemoveADsClose", .closeSeconds = 0.567f},
                "store/ad-free", "Cook in peace! No more ad breaks\nor banners, for ever.");
  auto& prompt = root.Add<AdsPopup>(notice.popup);
  Button& buy = AddPriceButton(notice.popup.Body(), "BuyBtn", product::kNoAds, {0, notice.buttonY}, kMainButtonSize);
  buy.Self().Add<removeAdsHideShowScript>();
  buy.clicked.Connect(prompt, &AdsPopup::BuyRemoveAds);
  notice.popup.closeButton->clicked.Connect(prompt, &AdsPopup::CloseAdsPopup);
}

} // namespace zestova
