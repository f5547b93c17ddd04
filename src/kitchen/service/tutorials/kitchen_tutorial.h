#pragma once

#include "kitchen/service/tutorials/tutorial_guide.h"

namespace zestova {

/// The tutorial that seven kitchens share. Steps 1 to 5 lead through the main dish on the first level, 6 to 10 through
/// the appetizer on its level, and 11 points at the side-order machine. Each run repeats until it is completed.
/// Only the station that a step points at takes its tap: were the main dish's to stand in for the appetizer's, the run
/// could reach its serving step with nothing on the plate that it points at.
class KitchenTutorial : public TutorialGuide {
public:
  using TutorialGuide::TutorialGuide;

  void ShowThisTutorial(int id) override;
  void DisableAll() override;
  void onChalkButton() override;
  /// The seat of the last customer found who waits for a main dish, or 0.
  int EnableCustomerPointer() const;

  void OnStarted() override;

private:
  Routine BeginMainRun();
  Hint HintFor(int id) const;
};

using TutorialRes00 = KitchenTutorial;
using TutorialRes01 = KitchenTutorial;
using TutorialRes02 = KitchenTutorial;
using TutorialRes04 = KitchenTutorial;
using TutorialRes05 = KitchenTutorial;
using TutorialRes07 = KitchenTutorial;
using TutorialRes08 = KitchenTutorial;

} // namespace zestova
