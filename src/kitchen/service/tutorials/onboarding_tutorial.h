#pragma once

#include "kitchen/service/tutorials/tutorial_guide.h"

namespace zestova {

/// The Steak House's tutorial, which is the onboarding of the whole game. It leads through the very first level tap by
/// tap, introduces at most one new feature at the start of a level, and has hints for a lost level and a burned steak.
class TutorialRes06 : public TutorialGuide {
public:
  using TutorialGuide::TutorialGuide;

  /// The first level's steps come back until it is completed; every other step is shown once.
  void ShowThisTutorial(int id) override;
  /// The steps about the heads-up display.
  void ShowThisTutorialWP(int id);
  void ShowFirstBurnDishTutorial(std::string_view stoveName);
  void DisableAll() override;
  void onChalkButton() override;

  /// What a tap on the shade does, each at its own steps.
  void DisableGameWinMsg();
  void HideLastMessageOnLevelComplete();
  void HideBlackImgOfToppings();

  /// Between these two, no station and no button takes a tap. Showing a step enables touch as well.
  void DisableTouch();
  void EnableTouch();

  void OnStarted() override;

private:
  void ChooseFirstStep();
  void ShowAfter(float seconds, int id);
  void IntroduceBooster(int id, int booster);
  Routine StopTime();
  Routine StopTimeAtOnce();
  Routine ShowPauseStep(int id);
  void OnShadeTapped();
  void OnTargetTapped();

  /// These are in onboarding_hints.cpp.
  void Place(int id);
  Hint HintFor(int id) const;
  Hint FirstLevelHint(int id) const;
  Hint PopupHint(int id) const;

  int burnedGrill_ = 0;
};

} // namespace zestova
