#pragma once

#include "engine/kit/popup.h"

namespace zestova {

/// The template "NoLifePopup": all lives for gems, one for a video, or on to the life shop.
class NoLifePopup : public Component {
public:
  static constexpr int kRefillPriceInGems = 5;

  explicit NoLifePopup(Popup& popup) : popup_(popup) {}

  void OnBuyWithGems();
  void OnWatchAds();
  void OpenLifeShop();
  void CloseLifePopup();
  void PlayBtnSound();

private:
  Handle<Popup> popup_;
};

void BuildNoLifePopup(Object& root);
/// The template "LifeCongImg": a moment's cheer for a refill. It removes itself.
void BuildLivesRefilled(Object& root);

} // namespace zestova
