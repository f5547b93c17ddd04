#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "sidegame/counter/counter.h"
#include "sidegame/play/level_band.h"

#include <vector>

namespace zestova {
class Text;
} // namespace zestova

namespace zestova::sidegame {

/// The game screen's controller: it draws customers and orders, takes the taps on the worktop, keeps the score and
/// leaves the screen. Reached by `Instance<LevelGenerator>()`.
class LevelGenerator : public Component {
public:
  struct Parts {
    DinerCounter counter;
    Handle<Text> CoinsText, MainGoalText;
    Handle<Animator> GoalHolder;
    Handle<Button> ButtonPause;
  };

  LevelGenerator(Parts parts, LevelBand band, int levelGoal);

  const int goal;
  /// The ordered burger, bottom first; empty when there is none.
  std::vector<int> ingredientsList;
  /// The side foods still to serve.
  std::vector<int> sideFoodOrders;
  bool mainFoodFoodChecked = false, sideFoodChecked = false;
  Signal<> orderServed;

  void StartGame();
  void StartGameChange();
  void FoodDeliveryStart();
  void ActivatePauseButton();
  /// Hooks that need no work: `TakesTaps` guards the worktop, and the tip counter places the tips.
  void EnableInteraction() {}
  void DisableInteraction() {}
  void CreateTip() {}
  void AddPointsToScore(int points);
  void RefreshCoins();
  void TimeUpDisableInteraction();
  /// With 1, back to the restaurant map.
  void LoseGame(int x);
  /// "next", "home" or "restart".
  void StartLoadingSceneFromGameplay(std::string_view choice);

  void GenerateNewOrder();
  /// False between two orders and once the level is over.
  bool TakesTaps() const;
  void ClickedIngredient(int ingredient);
  void ClickedSideFood(int index);
  /// The customer has run out of patience; taps wait for the next order.
  void AbandonOrder();

  void OnCreated() override;

private:
  Routine StartGameCoorutine();
  void ShowScore();
  void LeaveLevel();

  int DrawOtherThan(int last, int low, int high);
  void NewCharacter();
  void MainMealOrded();
  void SideMealOrder(int count);

  void ResetMainFood();
  void ResetSideFood();
  void WrongTap();
  void CompleteOrderIfReady();
  void ShowResult(std::string_view sprite);
  void RefreshHints();

  Parts parts_;
  LevelBand band_;
  bool orderOpen_ = false;
  bool firstOrder = true;
  int lastNumberofMainMealOrders = -1;
  int mealPrice = 0;
  std::vector<int> sideFoodOrdersBackUp;
  int currentCharacter = -1, lastCharacter = 0;
  /// The look that each customer type wore last.
  std::array<int, kCustomerTypes> lastLook_{};
};

void BuildGameScreen(Run& run);

} // namespace zestova::sidegame
