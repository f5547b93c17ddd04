#include "services/store/buy_gems_script.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "services/ads/ads_handler.h"
#include "services/ads/video_reward.h"
#include "services/look/notice.h"
#include "services/store/store_manager.h"

namespace zestova {

void BuyGemsScript::BuyGemsBtnClicked() {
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

void BuildBuyGemsPopup(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Need Gems?", .closeState = "BuyGemsAnimClose", .closeSeconds = 0.8f}, "store/gems-6",
                fmt::format("Get more in the store,\nor watch a video for {} free gems.", kVideoReward.gems));
  auto& script = root.Add<BuyGemsScript>(notice.popup);
  notice.AddLeftButton("WatchAdsBtn", "Free", "ui/video").clicked.Connect(script, &BuyGemsScript::WatchAdsBtnClicked);
  notice.AddRightButton("BuyGemsBtn", "Buy", "ui/gem").clicked.Connect(script, &BuyGemsScript::BuyGemsBtnClicked);
  notice.popup.closeButton->clicked.Connect(script, &BuyGemsScript::CloseBtnPressed);
}

} // namespace zestova
