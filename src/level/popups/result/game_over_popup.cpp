/*
 * Counts the loss when it is enabled, then lets that count decide what the buttons do. The first
 * loss may bring a hint about kitchen upgrades, and the third turns the replay button into a way
 * back to the map with the upgrades requested. Replay and upgrade wait for the opening animation
 * through `HasOpened`. The rewarded ads are asked for through `GameOverButtonControl` on the same
 * object.
 */
#include "level/popups/result/game_over_popup.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "level/level_state.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"
#include "services/ads/ads_handler.h"
#include "services/identity/links.h"

namespace zestova {

namespace {

namespace keys = SharedPreferences;

constexpr int kLossesBeforeUpgrades = 3;

} // namespace

void GameOverPopup::OnEnabled() {
  const Selection& selection = Shared<Selection>();
  parts.KitchenUpgradeBtn->SetInteractable(selection.hUL >= GameData::RunKitchenUpgradeTutorialAtLevel);
  Time().scale = 1;
  parts.levelNumber->Set(selection.levelNum + 1);
  Prefs().SetFlag(keys::isGameCompleted, true);
  // `count_` keeps this loss's number for as long as the popup lives, even after the stored
  // counter is reset.
  count_ = Prefs().Add(keys::gameLoosCounter, 1);
  parts.CoinsCount->Set(Shared<LevelState>().totalMoneyMade);
}

void GameOverPopup::OnStarted() {
  if (count_ == 1) Start(ShowKitchenUpgradeHint());
  // Losses one and two stop here. The third renames the button, asks for the upgrades and resets
  // the stored counter, so the next loss counts as the first again.
  if (count_ < kLossesBeforeUpgrades) return;
  parts.replayTxt->Set("Return");
  Shared<LevelState>().OpenKitchenUpgrade = true;
  Prefs().SetInt(keys::gameLoosCounter, 0);
}

Routine GameOverPopup::ShowKitchenUpgradeHint() {
  // Holds the hint back until the panel has come in.
  co_await Until([&] { return HasOpened(); });
  if (Shared<Selection>().resID == GameData::FirstRestaurantIndex &&
      !Prefs().Flag(Key(keys::TutRes06, onboarding::kUpgradeKitchen))) {
    Shared<TutorialState>().showThisTutorial.Emit(onboarding::kUpgradeKitchen);
  }
}

/// The hint has no button of its own, and would lie over whatever opens next.
void GameOverPopup::DismissHint() {
  const TutorialState& tutorial = Shared<TutorialState>();
  if (tutorial.IsAtStep(onboarding::kUpgradeKitchen)) tutorial.disableAll.Emit();
}

void GameOverPopup::OnFrame() {
  if (HasOpened() && parts.KitchenUpgradeBtn->IsInteractable())
    PunchScale(parts.KitchenUpgradeBtn->Self(), Vec2(0.06f), 1);
}

void GameOverPopup::OnReplayBtn() {
  if (!HasOpened()) return;
  // `count_` is still 3 here although the stored counter is already 0, so the button does what its
  // "Return" label says.
  if (count_ >= kLossesBeforeUpgrades || Prefs().Flag(keys::canShowLifeTutorial)) {
    OnContinueBtn();
    return;
  }
  PlayClick(*this);
  DismissHint();
  ShowLevelStartPopup();
}

void GameOverPopup::OnContinueBtn() {
  // The click is played here, so handlers that pass on to this one do not play it themselves.
  PlayClick(*this);
  ReturnToLevelScreen();
}

void GameOverPopup::OnUpgradeBtn() {
  if (!HasOpened()) return;
  // Must be set before the screen is left, as the next line starts the way back to the map.
  Shared<LevelState>().OpenKitchenUpgrade = true;
  OnContinueBtn();
}

void GameOverPopup::Open(Popup& panel) {
  DismissHint();
  panel.Self().Show();
  PlayClick(*this);
}

void GameOverPopup::FreeCoinsBtnPressed() {
  PlayClick(*this);
  parts.FreeCoinsPopup->CloseAndHide();
  // Needs the control on the same object as this popup; `BuildGameOverPopup` adds both to the
  // root.
  Self().Require<GameOverButtonControl>().FreeCoinsBtn();
}

void GameOverPopup::FreeGemsBtnPressed() {
  PlayClick(*this);
  parts.FreeGemsPopup->CloseAndHide();
  Self().Require<GameOverButtonControl>().FreeGemsBtn();
}

void GameOverButtonControl::FreeGemsBtn() {
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kGems, true);
}

void GameOverButtonControl::FreeCoinsBtn() {
  Instance<AdsHandler>()->ShowRewardedAdsFor(reward::kCoins, true);
}

void GameOverButtonControl::RateBtn() {
  Prefs().SetFlag(keys::RateUs, true);
  OpenStorePage(Game());
}

void GameOverButtonControl::ShopButton() {
  Log("ShopButton");
}

} // namespace zestova
