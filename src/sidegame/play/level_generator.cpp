/*
 * Runs a level from its opening to the way out. `StartGame` plays the arrival of the customer,
 * starts the clocks and lets the tray in; the orders themselves are drawn and served by the
 * class's other methods. Score and flags live in the shared `PlayState`, while coins, mode and the
 * next scene live in the global variables. Both ways out go through `LeaveLevel`, which marks the
 * level as over before it shuts off the controls.
 */
#include "sidegame/play/level_generator.h"

#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/draw/view.h"
#include "engine/motion/animator.h"
#include "engine/scene/screens.h"
#include "engine/widgets/button.h"
#include "sidegame/clocks/customer_timer.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/popups/anim_events.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {

LevelGenerator::LevelGenerator(Parts parts, LevelBand band, int levelGoal)
    : goal(levelGoal), parts_(std::move(parts)), band_(band) {}

void LevelGenerator::OnCreated() {
  GlobalVariables& globals = Globals(Game());
  const bool tutorial = globals.currentLevel == 1 && !globals.tutorialPassed && globals.GameplayMode == Mode::Levels;
  // Replaces the whole state, so whatever isn't named returns to its default. The tips lesson
  // counts as still to come only on a first level whose tutorial hasn't been passed.
  Shared<PlayState>() = {.tutorial = tutorial, .tipsTutorial = !tutorial};
  globals.numberOfUnlockedIngredients = band_.numberOfUnlockedIngredients;
  globals.numberOfUnlockedSideFoods = kSideFoods;
  parts_.ButtonPause->SetInteractable(false);
  ShowScore();
}

void LevelGenerator::StartGame() {
  Start(StartGameCoorutine());
}

void LevelGenerator::StartGameChange() {
  Shared<PlayState>().gameStarted = true;
}

Routine LevelGenerator::StartGameCoorutine() {
  const bool takesOrders = Globals(Game()).GameplayMode != Mode::Championship;
  if (takesOrders) {
    GenerateNewOrder();
    // `GenerateNewOrder` has just opened the order. It is closed again so that taps do nothing
    // until the customer arrives and the board is shown, 1.5 seconds later.
    orderOpen_ = false;
    RefreshHints();
  } else {
    // Championship customers come from all types, not just those of the band, and no order or
    // clock is started for them here.
    currentCharacter = Rng().Range(0, kCustomerTypes);
    NewCharacter();
  }
  co_await Seconds(1.5f);

  Shared<PlayState>().gameActive = true;
  parts_.counter.customer.animator->Play("CharacterIArriving");
  AnimEvents::CustomerArrivalSound(Game());
  if (takesOrders) {
    parts_.counter.orderBoard->Show();
    orderOpen_ = true;
    RefreshHints();
    Instance<CustomerTimer>()->StartCustomerTimer();
    Instance<LevelTimer>()->StartLevelTimer();
  }
  ActivatePauseButton();
  co_await Seconds(0.5f);
  FoodDeliveryStart();
}

void LevelGenerator::ActivatePauseButton() {
  parts_.ButtonPause->SetInteractable(true);
  Instance<MenuManager>()->ChangePopUpType(back_key::kPause);
}

void LevelGenerator::FoodDeliveryStart() {
  // An order that was served at once has sent the tray on its way already.
  if (!parts_.counter.FoodDeliveryHolder->IsPlaying()) parts_.counter.FoodDeliveryHolder->Play("TrayArriving");
}

void LevelGenerator::AddPointsToScore(int points) {
  int& score = Shared<PlayState>().score;
  // Checked before the points are added, so the animation plays just on the crossing: with goal
  // 100, going from 95 to 103 sets it off, and later points don't.
  if (Globals(Game()).GameplayMode == Mode::Levels && score < goal && score + points >= goal) {
    parts_.GoalHolder->Play("GoalReach");
  }
  score += points;
  Globals(Game()).AddCoins(points);
  Shared<SoundManager>().Play_Coins();
  RefreshCoins();
  ShowScore();
}

void LevelGenerator::ShowScore() {
  const int score = Shared<PlayState>().score;
  parts_.MainGoalText->Set(score < goal ? fmt::format("{}/{}", score, goal)
                                        : fmt::format("<color=green>{}</color>/{}", score, goal));
}

void LevelGenerator::RefreshCoins() {
  parts_.CoinsText->Set(Globals(Game()).coins);
}

void LevelGenerator::TimeUpDisableInteraction() {
  for (const FoodButton& food : parts_.counter.ingredients) food.button->SetEnabled(false);
  for (const FoodButton& food : parts_.counter.sideFoods) food.button->SetEnabled(false);
  parts_.ButtonPause->SetInteractable(false);
  parts_.counter.customer.particlesHolder->Hide();
  Instance<MenuManager>()->ChangePopUpType(back_key::kNothing);
  // Arrows disappear only if `TakesTaps` is already false, which is why `LeaveLevel` sets
  // `levelOver` before it calls this method.
  RefreshHints();
}

void LevelGenerator::LeaveLevel() {
  // Score, earnings and powers all go back to their defaults. With `levelOver` set, a
  // `GenerateNewOrder` that is still waiting on its delay returns without drawing anything.
  Shared<PlayState>() = {.levelOver = true};
  Shared<SoundManager>().Stop_GameplayMusic();
  TimeUpDisableInteraction();
}

void LevelGenerator::LoseGame(int x) {
  if (x != 1) return;
  LeaveLevel();
  // Nothing here is laid out for a wide screen.
  for (Object* child : Game().Canvas().Children()) child->Hide();
  Game().View().SetOrientation(Orientation::Landscape);
  OpenThroughLoading(Game(), kMapScreen);
}

void LevelGenerator::StartLoadingSceneFromGameplay(std::string_view choice) {
  LeaveLevel();
  // "next" opens the map and skips the curtain. "home" asks for the menu scene and resets world
  // and mode; other choices, such as "restart", keep `SceneToLoad` and the mode as they are.
  if (choice == "next") return OpenThroughLoading(Game(), kMapScreen);
  if (choice == "home") {
    GlobalVariables& globals = Globals(Game());
    globals.numberOfWorldSelected = 1;
    globals.SceneToLoad = kMenuScene;
    globals.GameplayMode = Mode::Levels;
  }
  Instance<Curtain>()->Drop();
}

} // namespace zestova::sidegame
