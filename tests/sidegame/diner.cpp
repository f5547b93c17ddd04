/*
 * Plays the side game as a player would, by finding what the current order wants and tapping it.
 * OpenLevel ends with the goal popup showing, and Begin has to follow before orders can be served.
 */
#include "sidegame/diner.h"
#include "engine/draw/view.h"
#include "engine/input/input.h"

namespace zestova::sidegame {
namespace {

/// Long frames keep a minute of play quick. They only ever make the player late.
constexpr float kStepSeconds = 0.2f;

} // namespace

// Progress and coins are saved before the screen opens, so that the level starts from them.
void Diner::OpenLevel(int level, int coins) {
  Prefs().SetInt("MiniGameLevelProgress", level);
  Prefs().SetInt("coins", coins);
  Globals(Game()).SelectLadderLevel(level);
  Open("GamePlay");
  WaitForGoalPopup();
}

void Diner::WaitForGoalPopup() {
  WaitUntil([&] { return Game().FindNamed("PopUpGoal") || Game().FindNamed("PopUpUnlocked"); });
  if (Shown("PopUpUnlocked")) {
    Tap("ButtonOk");
    WaitUntil([&] { return Game().FindNamed("PopUpGoal"); });
  }
}

void Diner::Begin() {
  Tap("ButtonStart");
  WaitUntil([&] { return State().gameActive; });
}

// Gives an empty string while no taps are taken. The main food comes first, then the side foods
// from the front.
std::string Diner::Wanted() {
  if (!Orders().TakesTaps()) return {};
  if (!Orders().mainFoodFoodChecked) return Key("Ingredient", Orders().ingredientsList[1]);
  return Key("SideFood", Orders().sideFoodOrders.front());
}

void Diner::ServeOrder() {
  WaitUntil([&] { return Orders().TakesTaps(); });
  while (Orders().TakesTaps()) Tap(Wanted());
}

void Diner::PlayUntilScore(int score) {
  while (State().score < score && !State().levelOver) {
    const std::string wanted = State().gameActive ? Wanted() : "";
    const Object* target = Game().FindNamed(wanted.empty() ? "Tip" : wanted);
    Game().Step(kStepSeconds);
    // The step may have removed the tip, so it is looked up again and compared before its position
    // is used. Time has already advanced, so skipping cannot stall the loop.
    if (!target || (wanted.empty() && Game().FindNamed("Tip") != target)) continue;
    const Vec2 pixel = Game().View().ToWindow(Space::Canvas)(target->CanvasPosition());
    Game().Input().QueuePress(pixel);
    Game().Input().QueueRelease(pixel);
    Game().Step(kStepSeconds);
  }
}

void Diner::RunOutTheClock() {
  // Gives up after 500 steps of 0.2 seconds, which is 100 seconds of play.
  for (int step = 0; step < 500 && !State().levelOver; ++step) Game().Step(kStepSeconds);
  Wait(1);
}

} // namespace zestova::sidegame
