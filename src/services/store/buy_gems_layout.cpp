/*
 * Builds a notice with a video, a store and a close button, each connected to the script on the
 * same root.
 */
#include "services/store/buy_gems_script.h"

#include "services/ads/video_reward.h"
#include "services/look/notice.h"

#include <fmt/format.h>

namespace zestova {

void BuildBuyGemsPopup(Object& root) {
  // The promised number comes from kVideoReward.gems, which the store's free gems card shows too.
  const Notice notice =
      AddNotice(root, {.title = "Need Gems?", .closeState = "BuyGemsAnimClose", .closeSeconds = 0.8f}, "store/gems-6",
                fmt::format("Get more in the store,\nor watch a video for {} free gems.", kVideoReward.gems));
  auto& script = root.Add<BuyGemsScript>(notice.popup);
  notice.AddLeftButton("WatchAdsBtn", "Free", "ui/video").clicked.Connect(script, &BuyGemsScript::WatchAdsBtnClicked);
  notice.AddRightButton("BuyGemsBtn", "Buy", "ui/gem").clicked.Connect(script, &BuyGemsScript::BuyGemsBtnClicked);
  notice.popup.closeButton->clicked.Connect(script, &BuyGemsScript::CloseBtnPressed);
}

} // namespace zestova
