/*
 * Assembles the game screen and wires its parts together. The level and mode choose a band, which
 * sets how many ingredients the counter offers and what `LevelGenerator` may draw. Counter and
 * header come first, because the controller is given their parts. Controller and timers are then
 * registered as instances, which is how the controller reaches the timers when play begins. Taps,
 * tips and popups are connected last.
 */
#include "sidegame/championship/championship.h"
#include "sidegame/clocks/customer_timer.h"
#include "sidegame/clocks/header.h"
#include "sidegame/entry/curtain.h"
#include "sidegame/lists/parsers.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/popups/game_popups.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/results/result_popup.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/ladder.h"
#include "sidegame/tips/tip_counter.h"

namespace zestova::sidegame {
namespace {

/// On the order board.
constexpr Vec2 kPatienceAt{0, -155}, kPatienceSize{280, 34};

CustomerTimer& AddCustomerTimer(Object& screen, const DinerCounter& counter) {
  const TimeBar bar =
      AddTimeBar(*counter.orderBoard, "CustomerTimerBar", "IceHolderCustomerTimer", kPatienceAt, kPatienceSize);
  // The smile sits at the bar's left end, 140 from its centre. It starts invisible, and the idle
  // state below both shows it and rocks it from -10 to 10 and back in each loop.
  Object& smile = AddImage(*bar.fill->Self().Parent(), "diner/smile", {-kPatienceSize.x / 2, 2}, Vec2(52)).Self();
  smile.alpha = 0;
  Object& timer = screen.AddChild("CustomerTimer");
  timer.Add<Animator>()
      .State("CustomerTimerIdle")
      .Track(smile, Property::Alpha, {{0, 1}})
      .Track(smile, Property::Rotation, {{0, -10}, {0.5f, 10}, {1, -10}})
      .Loop();
  return timer.Add<CustomerTimer>(bar, counter.customer);
}

// The two handlers count differently: `ClickedIngredient` takes a number from 1, while
// `ClickedSideFood` takes an index from 0 and adds the 1 itself. Each lambda copies its index,
// since the loop variable is gone by the time of a click.
void ConnectWorktop(const DinerCounter& counter, LevelGenerator& level) {
  for (int index = 0; index < kIngredients; ++index) {
    counter.ingredients[index].button->clicked.Connect(level, [&level, index] { level.ClickedIngredient(index + 1); });
  }
  for (int index = 0; index < kSideFoods; ++index) {
    counter.sideFoods[index].button->clicked.Connect(level, [&level, index] { level.ClickedSideFood(index); });
  }
}

} // namespace

void BuildGameScreen(Run& run) {
  GlobalVariables& globals = Globals(run);
  // Opened without a choice, it plays the ladder's level.
  if (globals.currentLevel < 1) {
    // A ladder level below 1 is raised to 1, so the level lookup further down never gets less than
    // that.
    globals.currentLevel = std::max(LadderLevel(run.Prefs()), 1);
    globals.ladderPlay = true;
  }
  run.Shared<CharacterParser>();
  const bool championship = globals.GameplayMode == Mode::Championship;
  // A championship ignores the current level here and plays with the band of `kLevelsInWorld`. The
  // goal passed to the controller still comes from `currentLevel`.
  const LevelBand band = BandOf(championship ? kLevelsInWorld : globals.currentLevel);

  Object& screen = run.Canvas().AddFillingChild("MainMenu").AddFillingChild("AnimationHolder");
  const DinerCounter counter = AddDinerCounter(screen, band.numberOfUnlockedIngredients);
  const Header header = AddHeader(screen);
  LevelGenerator& level =
      run.Canvas()
          .AddChild("LevelGenerator")
          .Add<LevelGenerator>(LevelGenerator::Parts{counter, header.CoinsText, header.MainGoalText, header.GoalHolder,
                                                     header.ButtonPause},
                               band, run.Shared<LevelsParser>().Level(globals.currentLevel).levelGoal);
  run.SetInstance(level);
  run.SetInstance(*header.timer);
  run.SetInstance(AddCustomerTimer(screen, counter));
  ConnectWorktop(counter, level);
  level.orderServed.Connect(AddTipCounter(*counter.tips, screen), &TipCounter::OnOrderServed);

  AddMenuManager(run);
  GamePopups& popups = AddGamePopups(run);
  header.ButtonPause->clicked.Connect(popups, &GamePopups::Pause);
  header.purse->clicked.Connect(popups, &GamePopups::OpenShop);
  AddResultPopups(run);
  if (championship) AddChampionship(screen, counter);
  AddCurtain(run.Canvas(), "LoadingHolder");
}

} // namespace zestova::sidegame
