/*
 * Each button ends in hiding the popup, the video button through a callback given to the ad call.
 */
#include "services/store/buy_gems_script.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "services/ads/ads_handler.h"
#include "services/store/store_manager.h"

namespace zestova {

void BuyGemsScript::BuyGemsBtnClicked() {
  // The store goes under the canvas, so it is no child of the popup being hidden.
  OpenStore(Game().Canvas(), StoreManager::kGemShelf);
  popup_->CloseAndHide();
}

void BuyGemsScript::WatchAdsBtnClicked() {
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kGems, true, WhileAlive([this] { CloseBtnPressed(); }));
}

void BuyGemsScript::CloseBtnPressed() {
  PlayClick(*this);
  popup_->CloseAndHide();
}

} // namespace zestova
