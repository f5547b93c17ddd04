#pragma once

#include "engine/scene/component.h"

#include <array>
#include <string_view>

namespace zestova {

class BoostersControl;
class Button;
class Image;
class MedalDishes;
class Popup;
class Text;

/// The last stop before a level, on the root of the template "LevelDescpPopup": on the map, and over a finished
/// level. Each showing prepares the level of the current selection and presents it.
class SelectLevelPopup : public Component {
public:
  struct TargetSlot {
    Handle<Image> picture;
    /// Shown for main targets only.
    Handle<Text> amount;
  };
  struct Parts {
    Handle<Popup> popup;
    std::array<TargetSlot, 4> targets;
    Handle<Text> modeTxt, timeTxt, customersTxt;
    Handle<Object> targetArea, timerArea, unreadableNote;
    Handle<MedalDishes> dishes;
    Handle<BoostersControl> boosters;
    Handle<Button> startBtn, UpgradeBtn;
    Handle<Object> TimeToUpgrade;
    /// The map hands over its own; elsewhere one is made when it is first needed.
    Handle<Object> KitchenUpgradePopup;
  };
  Parts parts;

  /// Fills difficulty, time, customers and targets from the prepared level.
  void SetTarget();
  void FinishAnimating();
  void ConfirmStartButtonPressed();
  void OnCloseBtn();
  void OnUpgradeBtn();
  /// Whether the target area holds anything. It stays empty until the onboarding is over.
  bool ShowsTargets() const { return targetsFilled_ > 0; }

  void OnCreated() override;
  void OnEnabled() override;
  void OnFrame() override;

private:
  bool LoadLevel();
  void ClearTargets();
  void ShowFigures(bool shown);
  void UpdateTargetImg(bool isMainTarget, std::string_view targetImg, int amount);
  void OfferHint();

  std::size_t targetsFilled_ = 0;
};

/// Centres the shown slots in their row.
void ArrangeTargetSlots(const SelectLevelPopup::Parts& parts);
void RegisterLevelStartPopup(Run& run);

} // namespace zestova
