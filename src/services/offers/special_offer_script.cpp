/*
 * Opens the special offer store when a visit is due, sells its two offers and closes it after a
 * purchase. An offer is known by its index, 0 or 1, which picks its purchase flag, button, product
 * and wait. A click on a card starts the purchase and a routine that waits for the flag, which
 * alone tells that the offer was bought.
 */
#include "services/offers/special_offer_script.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "services/ads/ads_handler.h"
#include "services/purchases/iap_handler.h"

namespace zestova {

namespace {
constexpr std::array kPurchased{SharedPreferences::SpecialOffer1Purchased, SharedPreferences::SpecialOffer2Purchased};
}

void SpecialOfferScript::OnStarted() {
  DisableSpecialOfferBtns();
  Start(CountVisit());
}

Routine SpecialOfferScript::CountVisit() {
  const int visitsToPass = Prefs().GetInt(SharedPreferences::SOcounter);
  co_await Seconds(0.03f);
  // The visit is counted even when the tutorial or a flag keeps the popup shut, so a later visit
  // can still open it. With 3 visits to pass, a count of 3 is not enough and 4 is.
  const bool isDue = Prefs().Add(SharedPreferences::SOcounterCompare, 1) > visitsToPass;
  if (isDue && Prefs().Flag(SharedPreferences::canShowSpecialOffer, true) && !isTutorialActive() &&
      !Prefs().Flag(SharedPreferences::NewResUnlocked)) {
    Prefs().SetFlag(SharedPreferences::canShowSpecialOffer, false);
    Prefs().SetInt(SharedPreferences::SOcounterCompare, 0);
    OpenSpecilOfferStore();
  }
}

void SpecialOfferScript::DisableSpecialOfferBtns() {
  for (int offer = 0; offer < int(kPurchased.size()); ++offer) {
    if (Prefs().Flag(kPurchased[offer])) parts.offerButtons[offer]->SetInteractable(false);
  }
}

void SpecialOfferScript::OpenSpecilOfferStore() {
  PlayClick(*this);
  DisableSpecialOfferBtns();
  parts.soPopupStore->Self().Show();
}

void SpecialOfferScript::Buy(int offer) {
  Log("BUY SPECIAL OFFER");
  Log("IAP HERE");
  // The sum needs the two products to have consecutive numbers.
  Instance<IapHandler>()->BuyItems(product::kSpecialOffer1 + offer);
  // A second click while the first wait runs adds no second wait.
  if (!IsRunning(purchaseWaits_[offer])) purchaseWaits_[offer] = Start(CloseWhenBought(offer));
}

Routine SpecialOfferScript::CloseWhenBought(int offer) {
  co_await Until([&] { return Prefs().Flag(kPurchased[offer]); });
  DisableSpecialOfferBtns();
  // Close runs as a routine of its own because it stops the purchase waits, this one included.
  Start(Close());
}

void SpecialOfferScript::FreeGemsBtnClicked() {
  parts.freeGemsPopup->Self().Show();
  PlayClick(*this);
  Prefs().SetFlag(SharedPreferences::CanShowDRpopup, true);
  Prefs().SetString(SharedPreferences::RewardType, reward::kGems);
}

void SpecialOfferScript::WatchVideoForGems() {
  PlayClick(*this);
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kGems, true,
                                             WhileAlive([this] { parts.freeGemsPopup->CloseAndHide(); }));
}

void SpecialOfferScript::CancelButton() {
  PlayClick(*this);
  Start(Close());
}

Routine SpecialOfferScript::Close() {
  Popup& popup = *parts.soPopupStore;
  // Without this check, a click during the closing would ask for the ad twice.
  if (!popup.Self().IsShown() || popup.IsClosing()) co_return;
  co_await popup.Close();
  Instance<AdsHandler>()->ShowPopupsAds();
  for (const RoutineId wait : purchaseWaits_) Stop(wait);
  popup.Self().Hide();
}

} // namespace zestova
