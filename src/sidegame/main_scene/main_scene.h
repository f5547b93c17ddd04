#pragma once

#include "engine/scene/component.h"

namespace zestova {
class Button;
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// Values of `popupType` on the menu screen: the popup that the back key closes.
enum MenuPopup {
  kNoPopup = 1,
  kShop,
  kOfferWall,
  kSettings,
  kInterstitial,
  kWorldChooser,
  kLevelChooser,
  kOffer,
  kRate,
  kMessage,
  kDialog
};

/// The side game's own menu screen, which the restaurant map does not lead to. Reached by `Instance<MainScene>()`.
class MainScene : public Component {
public:
  /// Set by the builders.
  Handle<Text> coinsText, shopCoinsText;
  Handle<Button> removeAdsButton;

  void Open(MenuPopup popup);
  /// Closes the open popup; the back key does the same.
  void CloseCurrent();
  void ShowMessage(std::string_view title, std::string_view message);
  void AskToLeave();
  void RefreshCoins();
  void RefreshShopCoins();

  void ShowRatePopUp() { Open(kRate); }
  void ShowSpecialOffer() { Open(kOffer); }
  /// The side game has no advertisements.
  void ShowInterstitial() {}
  void ShowVideoReward() {}
  void VideoRewardAvailable() {}

  /// The shop's buttons, for developers.
  void testTimer();
  void AddCoinsTest(int amount);
  void TestVideoReward();
  void TestRemoveAds();

  void OnStarted() override;

private:
  void Prompt();
};

void BuildMenuScreen(Run& run);

} // namespace zestova::sidegame
