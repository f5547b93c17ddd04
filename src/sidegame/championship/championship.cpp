/*
 * Runs the championship round, from stacking the burger to the leader board. The chosen
 * ingredients are kept in a list and mirrored on the tray's stack, and adding, undoing and serving
 * work only while the game is active. Serving starts a routine that ends the level, waits for the
 * judges, fills the board, pays the prize and shows the menu. The place is drawn by chance and
 * does not depend on the burger.
 */
#include "sidegame/championship/championship.h"

#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/motion/animator.h"
#include "engine/widgets/button.h"
#include "sidegame/counter/burger_stack.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/chef_timer.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

constexpr std::array boyNames{"Arlo", "Bruno", "Caleb", "Dario", "Emil", "Felix", "Gus",  "Hugo",
                              "Ivan", "Jonas", "Kofi",  "Luca",  "Milo", "Nico",  "Oscar"};
// Must hold as many names as boyNames, since GetRandomName picks between the two arrays with one
// conditional expression and so needs them to be of the same type.
constexpr std::array girlNames{"Ada",  "Bella", "Cleo", "Dina", "Elsa", "Freya", "Gia",  "Hana",
                               "Iris", "Jade",  "Kira", "Lena", "Mira", "Nora",  "Olive"};
constexpr float kChanceOfFirst = 0.6f, kJudgingSeconds = 2;

} // namespace

bool Championship::IsCooking() const {
  return Shared<PlayState>().gameActive;
}

void Championship::AddToMeal(int ingredient) {
  // The stack has kTallestBurger slots, so a full burger ignores further taps.
  if (!IsCooking() || std::ssize(championshipallMealsOrder) == kTallestBurger) return;
  championshipallMealsOrder.push_back(ingredient);
  counter_.DeliveryHolder->Place(ingredient);
}

void Championship::UndoMeal() {
  if (!IsCooking() || championshipallMealsOrder.empty()) return;
  championshipallMealsOrder.pop_back();
  // The stack can only grow or be emptied, so the shorter burger is placed again from the bottom:
  // 1, 3, 4 becomes 1, 3.
  counter_.DeliveryHolder->Clear();
  for (const int layer : championshipallMealsOrder) counter_.DeliveryHolder->Place(layer);
}

void Championship::SubmitMeal() {
  if (!IsCooking()) return;
  if (championshipallMealsOrder.empty()) {
    counter_.ingredients[0].button->Self().Require<Animator>().Play("IngredientChampionshipWrongIdle");
  } else {
    Start(WaitForJudges());
  }
}

Routine Championship::WaitForJudges() {
  // The level is ended before the first wait, so it is already over while the judges think.
  Shared<PlayState>().EndLevel();
  Instance<LevelGenerator>()->TimeUpDisableInteraction();
  counter_.FoodDeliveryHolder->Play("TrayDeparting");
  counter_.customer.animator->Play("CharacterHappyDeparting");
  co_await Seconds(kJudgingSeconds / 2);
  // Emptied one second in, after the tray has been sent off.
  counter_.DeliveryHolder->Clear();
  co_await Seconds(kJudgingSeconds / 2);

  GenerateLeaderBoardFood();
  Timer::StartCountdown(Game());
  Instance<MenuManager>()->ShowMenu("ChefChampionshipMenu");
}

void Championship::GenerateLeaderBoardFood() {
  // Place 0 comes up in 60% of rounds, otherwise 1 or 2. The place indexes both names_ and
  // kPrizes, so the upper bound 3 must stay excluded.
  const int place = Rng().Fraction() < kChanceOfFirst ? 0 : Rng().Range(1, int(kPrizes.size()));
  for (const Handle<Text>& name : names_) name->Set(GetRandomName());
  // Written after the random names, so it replaces the one in the player's row.
  names_[place]->Set("<color=#b4f04c>You</color>");
  Globals(Game()).AddCoins(kPrizes[place]);
}

std::string Championship::GetRandomName() {
  return Rng().Pick(Rng().Range(0, 2) == 0 ? boyNames : girlNames);
}

} // namespace zestova::sidegame
