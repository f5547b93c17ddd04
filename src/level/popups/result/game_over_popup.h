#pragma once

#include "level/popups/result/result_popup.h"

namespace zestova {

class Button;
class Text;

/// The template "EndGamePopup": counts the loss, and offers another try, the kitchen upgrades and free coins or gems.
class GameOverPopup : public ResultPopup {
public:
  struct Parts {
    Handle<Text> levelNumber, CoinsCount, replayTxt;
    Handle<Button> KitchenUpgradeBtn;
    Handle<Popup> FreeCoinsPopup, FreeGemsPopup;
  };
  Parts parts;

  void OnReplayBtn();
  void OnContinueBtn();
  void OnUpgradeBtn();
  void OpenCoinsPopup() { Open(*parts.FreeCoinsPopup); }
  void OpenGemsPopup() { Open(*parts.FreeGemsPopup); }
  void FreeCoinsBtnPressed();
  void FreeGemsBtnPressed();

  void OnEnabled() override;
  void OnStarted() override;
  void OnFrame() override;

private:
  void Open(Popup& panel);
  Routine ShowKitchenUpgradeHint();
  void DismissHint();

  /// Which loss this is; the counter starts again after the third.
  int count_ = 0;
};

/// The loss popup's handlers that need nothing of its state. It sits beside the popup.
class GameOverButtonControl : public Component {
public:
  void FreeGemsBtn();
  void FreeCoinsBtn();
  void RateBtn();
  void ShopButton();
};

void BuildGameOverPopup(Object& root);

} // namespace zestova
