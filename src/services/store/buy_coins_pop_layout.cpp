/*
 * Lays out the notice and gives its message and picture to BuyCoinsPop, which rewrites both in
 * SetThisPopup.
 */
#include "services/store/buy_coins_pop.h"

#include "engine/behaviour.h"
#include "services/look/notice.h"

namespace zestova {

void BuildNotEnoughPopup(Object& root) {
  // The coins form is the starting content, matching the initial openedPopup_.
  const BuyCoinsPop::Form& form = BuyCoinsPop::kForms[BuyCoinsPop::kCoins];
  const Notice notice = AddNotice(root, {.title = "Oops!", .closeState = "BuyCoinPopupClose", .closeSeconds = 0.8f},
                                  form.picture, form.message);
  notice.message.style.size = 33;
  auto& popup = root.Add<BuyCoinsPop>(notice.popup, notice.message, notice.picture);
  notice.AddMainButton("OkBtn", "Store", "ui/shop").clicked.Connect(popup, &BuyCoinsPop::OnOKBtn);
  notice.popup.closeButton->clicked.Connect(popup, &BuyCoinsPop::OnCloseBtn);
}

} // namespace zestova
