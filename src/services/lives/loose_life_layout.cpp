/*
 * Builds the quit question from a standard notice and connects its three buttons to a LooseLife on
 * the root.
 */
#include "services/lives/loose_life.h"

#include "services/look/notice.h"

namespace zestova {

void BuildLooseLifePopup(Object& root) {
  const Notice notice =
      AddNotice(root, {.title = "Quit Level?", .closeState = "loosLifePopupClose", .closeSeconds = 0.567f},
                "store/broken-heart", "If you leave now,\nyou will lose a life!");
  AddLabel(notice.picture.Self(), "-1", {140, 10}, 64);
  auto& confirmation = root.Add<LooseLife>(notice.popup);
  notice.AddLeftButton("OkBtn", "Quit", {}, Hue::Red).clicked.Connect(confirmation, &LooseLife::OKButtonPressed);
  notice.AddRightButton("StayBtn", "Stay").clicked.Connect(confirmation, &LooseLife::CrossPressed);
  // The close button counts as staying, just like "Stay", so no life is lost by it.
  notice.popup.closeButton->clicked.Connect(confirmation, &LooseLife::CrossPressed);
}

} // namespace zestova
