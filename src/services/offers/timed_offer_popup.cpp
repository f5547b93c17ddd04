/*
 * Starts the purchase of the first special offer and closes the popup at once, without waiting for
 * the result.
 */
#include "services/offers/timed_offer_popup.h"

#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "services/purchases/iap_handler.h"

namespace zestova {

void TimedOfferPopup::BuyEO() {
  Instance<IapHandler>()->BuyItems(product::kSpecialOffer1);
  ClosePopup();
}

void TimedOfferPopup::ClosePopup() {
  if (Self().IsShown()) popup_->CloseAndHide();
}

} // namespace zestova
