#pragma once

#include "data/game_data.h"
#include "engine/scene/component.h"

#include <array>

namespace zestova {

class CountDownTimer;
class SelectWorldControl;

/// The restaurant map, on the canvas of its screen: what happens on arrival, and where its buttons lead.
/// Instance<ResSceneControler>() is empty on every other screen.
class ResSceneControler : public Component {
public:
  struct Parts {
    /// By restaurant id.
    std::array<Handle<SelectWorldControl>, kRestaurantCount> restaurants;
    Handle<Object> AchievementIndication, recipeBtn, EObtn;
    Handle<CountDownTimer> offerCountdown;
    Handle<Object> madelInfoPopup, newLevelPopp, achievPopup, returnerRewardPopup, upgradeKitchenPopup, settings;
    Handle<Object> miniGamePanel;
  };
  Parts parts;

  void SelectRestaurant(int resNumber);
  void OpenLevelPopup();
  /// The keys popup about the chosen restaurant or, once every key is held, the game-end popup.
  void ShowInfoPopup();
  void OpenSpecificStore(int id);
  void StoreBtnClicked() { OpenSpecificStore(1); }
  void ShowAchievementsWindow();
  void OpenChallengePopup();
  void OpenRecipePopup();
  void OpenSettingPopup();
  void OpenMiniGamePanel();
  void KitchenUpgradesClicked();
  void BackClicked();
  void BackToMainMenu();
  void RunMiniGameLevel(int LevelNumber);
  void RateBtnClick();
  void ConfirmCrossButtonPressed();
  void HideEOButon();
  /// Opens that restaurant's building.
  void SetResturant(int resNum);
  /// Counts the keys of the latest restaurant on its badge.
  void SetResKeyIndicator(int resNum);

  /// For developers, behind the test switch.
  void AddTestGems();
  void AddTestCoins();

  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

private:
  void StartTimedOffer();
  void OpenRestaurants();
  void ShowArrivalPopup();
  void ReturnerRewardShow();
  Routine ShowAchievementIndication();

  /// A recipe is waiting to be viewed.
  bool rATV_ = false;
};

void RegisterMapScreen(Run& run);

} // namespace zestova
