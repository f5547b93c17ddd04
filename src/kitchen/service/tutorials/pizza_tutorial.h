#pragma once

#include "kitchen/service/tutorials/tutorial_guide.h"

namespace zestova {

/// The pizzeria's tutorial: a pizza in steps 1 to 6, a lasagne in steps 7 to 13, and a hint for each of three
/// toppings. A hint is armed when its level starts, and shown once a dish and a seated customer wait for it.
class TutorialRes03 : public TutorialGuide {
public:
  using TutorialGuide::TutorialGuide;

  void ShowThisTutorial(int id) override;
  void ShowDressingTutorial(int tutid);
  void DisableAll() override;
  void onChalkButton() override;
  Routine IsCustomerOnSeat();

  void OnStarted() override;

private:
  Hint HintFor(int id) const;
  void OfferArmedHint();
};

} // namespace zestova
