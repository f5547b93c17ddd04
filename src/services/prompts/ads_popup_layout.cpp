/*
 * Builds the prompt from a standard notice and joins its buttons to an AdsPopup on the same root.
 */
#include "services/prompts/ads_popup.h"

#include "services/look/notice.h"
#include "services/purchases/products.h"
#include "services/store/buy_button_effects.h"
#include "services/store/store_widgets.h"

namespace zestova {

void BuildRemoveAdsPrompt(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Remove Ads", .closeState = "OrvRemoveADsClose", .closeSeconds = 0.567f},
                "store/ad-free", "Cook in peace! No more ad breaks\nor banners, for ever.");
  auto& prompt = root.Add<AdsPopup>(notice.popup);
  Button& buy = AddPriceButton(notice.popup.Body(), "BuyBtn", product::kNoAds, {0, notice.buttonY}, kMainButtonSize);
  buy.Self().Add<removeAdsHideShowScript>();
  buy.clicked.Connect(prompt, &AdsPopup::BuyRemoveAds);
  // Closing goes through the prompt as well, because CloseAdsPopup asks for the win ad before it
  // removes the popup.
  notice.popup.closeButton->clicked.Connect(prompt, &AdsPopup::CloseAdsPopup);
}

} // namespace zestova
