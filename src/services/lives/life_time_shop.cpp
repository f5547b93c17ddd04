/*
 * Answers the buttons of the life shop, starting gem purchases through IapHandler or opening an
 * explanation.
 */
#include "services/lives/life_time_shop.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "services/purchases/iap_handler.h"

namespace zestova {

LifeTimeShop::LifeTimeShop(Popup& popup, Button& fiveLife) : popup_(popup), fiveLife_(fiveLife) {}

void LifeTimeShop::OnFrame() {
  // Checked each frame, so a purchase that completes while the shop is open disables the button
  // too.
  if (Prefs().Flag(SharedPreferences::isFiveLifePurchased)) fiveLife_->SetInteractable(false);
}

void LifeTimeShop::OnPopupButtons(std::string_view btnName) {
  if (btnName.starts_with("BuyLife01")) {
    Log("IAP HERE");
    Instance<IapHandler>()->BuyItems(product::kGems3000);
  } else {
    popup_->CloseAndDestroy();
  }
}

void LifeTimeShop::BuySmallerPack() {
  Instance<IapHandler>()->BuyItems(product::kGems1500);
}

void LifeTimeShop::OnInfoButtons(int infoId) {
  // The id travels through the save, so it is written before the popup is spawned.
  Prefs().SetInt(SharedPreferences::InfoPopupID, infoId);
  Game().Spawn("InfoPopup", *Self().Parent());
}

} // namespace zestova
