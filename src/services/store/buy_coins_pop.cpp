/*
 * Fills the notice for one shortage, whose number also decides what the store shows and whether
 * game time stops.
 */
#include "services/store/buy_coins_pop.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "services/look/notice.h"
#include "services/store/store_manager.h"

namespace zestova {

BuyCoinsPop& ShowNotEnough(Object& parent, BuyCoinsPop::Shortage shortage) {
  auto& popup = parent.Game().Spawn("NotEnoughPopUp", parent).Require<BuyCoinsPop>();
  popup.SetThisPopup(shortage);
  return popup;
}

BuyCoinsPop::BuyCoinsPop(Popup& popup, Text& message, Image& picture)
    : popup_(popup), discpTxt_(message), picture_(picture) {}

void BuyCoinsPop::SetThisPopup(int shortage) {
  discpTxt_->Set(kForms.at(shortage).message);
  picture_->SetSprite(kForms.at(shortage).picture);
  openedPopup_ = shortage;
  if (shortage == kBoosters) Time().scale = 0;
}

void BuyCoinsPop::OnOKBtn() {
  PlayClick(*this);
  Start(GoToStore());
}

void BuyCoinsPop::OnCloseBtn() {
  PlayClick(*this);
  Start(Close());
}

Routine BuyCoinsPop::GoToStore() {
  Self().takesTaps = false;
  // Waits in real time, since the boosters form has set the time scale to 0.
  if (openedPopup_ == kBoosters) co_await RealSeconds(0.1f);
  // The shortage number doubles as the store id: kBoosters and kBoosterShelf are both 2, so the
  // two enums must stay in step.
  OpenStore(*Self().Parent(), openedPopup_);
  co_await Close();
}

Routine BuyCoinsPop::Close() {
  co_await popup_->Close();
  // A time scale that is above zero by now is left alone.
  if (openedPopup_ == kBoosters && Time().scale <= 0) Time().scale = 1;
  Self().Destroy();
}

} // namespace zestova
