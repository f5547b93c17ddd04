#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Popup;

/// The main menu, on the canvas of the title screen. It routes Play to the story, the first level or the map.
class GameStartController : public Component {
public:
  struct Parts {
    Handle<Object> RemoveAdsBtn, playBtnCenter;
    Handle<Object> settings, dailyRewardPopup, privacyPopup;
    Handle<Popup> fbStartPopup;
  };
  Parts parts;

  void PlayGameButton(Object& btn);
  void PlayGame();
  void DailyRewardBtnPressed();
  void OpenSettingPopup();
  void BuyNoAds(Object& btn);
  void LikeBtnPressed();
  void CloseFBPopup();

  /// For developers, behind the test switch.
  void ResetGameData();
  void UnlockRestaurantsNow();

  void OnStarted() override;
  void OnFrame() override;

private:
  Routine HideFBPopup();
};

void RegisterTitleScreen(Run& run);

} // namespace zestova
