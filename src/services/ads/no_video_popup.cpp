/*
 * Builds the notice for a missing video; its OK button closes it through AdsHandler, which holds
 * the handle to the spawned popup.
 */
#include "services/ads/no_video_popup.h"

#include "engine/scene/run.h"
#include "services/ads/ads_handler.h"
#include "services/look/notice.h"

namespace zestova {

void BuildNoVideoPopup(Object& root) {
  const Notice notice = AddNotice(
      root, {.title = "No Video", .closeState = "NoAdsPopupClose", .closeSeconds = 0.317f, .hasCloseButton = false},
      "store/no-signal", "No video is ready just now.\nPlease try again in a moment.");
  notice.popup.Body().name = "Bg";
  // The service is looked up while the popup is being built, so AdsHandler must already be
  // installed by then.
  notice.AddMainButton("OkBtn", "OK")
      .clicked.Connect(*root.Game().Instance<AdsHandler>(), &AdsHandler::CloseNoVideoPopup);
}

} // namespace zestova
