#pragma once

#include "engine/kit/popup.h"

namespace zestova {

/// The template "Orv_AdsPopUp": offers the ad-free game after a won level.
class AdsPopup : public Component {
public:
  explicit AdsPopup(Popup& popup) : popup_(popup) {}

  void BuyRemoveAds();
  void CloseAdsPopup();

private:
  Routine CloseWhenBought();

  Handle<Popup> popup_;
};

void BuildRemoveAdsPrompt(Object& root);

} // namespace zestova
