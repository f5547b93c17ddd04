/*
 * Decides which step of the onboarding to show, and when it ends. OnStarted connects the signals
 * and lets ChooseFirstStep pick at most one step for the level. Each way of showing a step sets
 * tutorialID before it builds the hint, since DisableAll, the tap handlers and onChalkButton all
 * choose by that id. The OK button's work is done in onChalkButton, which moves on to the next
 * step or closes the hint. Steps may stop the shared time scale, and closing them through
 * DisableAll sets it running again.
 */
#include "kitchen/service/tutorials/onboarding_tutorial.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/ingredient_tap_handler.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/booster_stock.h"
#include "level/controller/main_game_controller.h"
#include "level/popups/pause_manager.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

#include <algorithm>

namespace zestova {

namespace {

namespace keys = SharedPreferences;
namespace step = onboarding;

/// What the names of the four grills' items contain.
constexpr std::array<std::string_view, 4> kGrillCodes{"3_1", "3_2", "4_1", "4_2"};

} // namespace

void TutorialRes06::OnStarted() {
  Tutorial().showFirstBurnDishTutorial.Connect(*this, &TutorialRes06::ShowFirstBurnDishTutorial);
  overlay_->shadeTapped.Connect(*this, &TutorialRes06::OnShadeTapped);
  overlay_->targetTapped.Connect(*this, &TutorialRes06::OnTargetTapped);
  // Must come before ChooseFirstStep, which may raise the shield and mark the tutorial active;
  // DisableAll would undo both.
  DisableAll();
  ChooseFirstStep();
}

// The first condition that holds wins, so the order is the priority. If a level has a "dishes"
// target and also unlocks the olives, kDishesTarget comes first, and the olives wait until that
// level is started again.
void TutorialRes06::ChooseFirstStep() {
  const int selectedLevel = ResLevel(), levelNum = Shared<Selection>().levelNum;
  const GameData& data = Shared<GameData>();
  const auto isNew = [this](int id) { return !IsTutorialStepRecorded(id); };

  if (selectedLevel == 0 && !IsFirstTutorialRecorded()) {
    // A steak put on before its step would leave the steps without a free grill.
    DisableTouch();
    // The shield needs no EnableTouch here: Place calls DisableAll, which hides the overlay.
    ShowAfter(0.5f, step::kWelcome);
  } else if (selectedLevel == GameData::hamAptzrUnlkLvl && isNew(step::kCustomersWantMore)) {
    ShowAfter(1, step::kCustomersWantMore);
  } else if (std::ranges::count(data.TargetType, "dishes") > 0 && isNew(step::kDishesTarget)) {
    ShowThisTutorialWP(step::kDishesTarget);
  } else if (selectedLevel == GameData::hamMainTpngUnlkLvl && isNew(step::kOlives)) {
    ShowAfter(1, step::kOlives);
  } else if (selectedLevel == GameData::hamAptzrTpngUnlkLvl && isNew(step::kLettuce)) {
    ShowAfter(1, step::kLettuce);
  } else if (data.MainTarget.find("likes") != std::string::npos && !Prefs().Flag(keys::isLikesTutCompleted)) {
    ShowThisTutorialWP(step::kLikesTarget);
  } else if (levelNum == GameData::ForthBoosterUnlockLevel && isNew(step::kCandies)) {
    // The first kCandies is the step's number and the second the booster's kind. The same goes for
    // kCupcake below.
    IntroduceBooster(step::kCandies, kCandies);
  } else if (selectedLevel == GameData::hamSideOdrUnlkLvl && isNew(step::kFruitSalad)) {
    ShowAfter(1, step::kFruitSalad);
  } else if (levelNum == GameData::FirstBoosterUnlockLevel && !Prefs().Flag(keys::isPauseTutCompleted)) {
    Tutorial().isTutorialActive = true;
    Start(ShowPauseStep(step::kPressPause));
  } else if (levelNum == GameData::FifthBoosterUnlockLevel && isNew(step::kCupcake)) {
    IntroduceBooster(step::kCupcake, kCupcake);
  }
}

void TutorialRes06::ShowAfter(float seconds, int id) {
  After(seconds, [this, id] { ShowThisTutorial(id); });
}

// The gift itself has no check against repeats. It relies on the caller's isNew test and on
// ShowThisTutorialWP recording the step.
void TutorialRes06::IntroduceBooster(int id, int booster) {
  Tutorial().isTutorialActive = true;
  GiveTrialBoosters(Prefs(), booster);
  ShowThisTutorialWP(id);
}

void TutorialRes06::ShowThisTutorial(int id) {
  Tutorial().tutorialID = id;
  // Step 3, kTakeSteak, is shown again although it is recorded, as long as the first tutorial
  // isn't. Step 11, kCheese, is past kServeDrink and returns here. tutorialID has changed by then
  // in either case.
  if (IsTutorialStepRecorded(id) && (id > step::kServeDrink || IsFirstTutorialRecorded())) return;
  RecordTutorialStep(id);
  Place(id);
  EnableAll();
  // Has to follow Place, whose DisableAll sets the time scale to 1.
  if (id == step::kLevelComplete) Start(StopTimeAtOnce());
}

void TutorialRes06::ShowThisTutorialWP(int id) {
  Tutorial().tutorialID = id;
  if (IsTutorialStepRecorded(id)) return;
  RecordTutorialStep(id);
  Place(id);
  // The booster steps appear a second late and leave time running. The others appear at once, and
  // StopTime halts the level a second later.
  if (id == step::kCandies || id == step::kCupcake) {
    After(1, [this] { EnableAll(); });
  } else {
    EnableAll();
    Start(StopTime());
  }
}

void TutorialRes06::ShowFirstBurnDishTutorial(std::string_view stoveName) {
  if (Prefs().Flag(keys::FirstDishBurned) || Prefs().Flag(keys::isgameOver)) return;
  // A name with "4_1" gives grill 2. A name without any of the codes leaves burnedGrill_ at its
  // last value, which is 0 at first.
  const auto grill =
      std::ranges::find_if(kGrillCodes, [&](auto code) { return stoveName.find(code) != stoveName.npos; });
  if (grill != kGrillCodes.end()) burnedGrill_ = int(grill - kGrillCodes.begin());

  Tutorial().tutorialID = step::kBurnedSteak;
  // Skips Place, so the steak source stays as it is. The FirstDishBurned flag, not a recorded
  // step, keeps this hint from coming back.
  placed_ = HintFor(step::kBurnedSteak);
  placed_.text = TextOf(std::to_string(step::kBurnedSteak));
  EnableAll();
  Prefs().SetFlag(keys::FirstDishBurned, true);
  Start(StopTime());
}

Routine TutorialRes06::StopTime() {
  co_await Seconds(1);
  // Asked after the wait: a hint closed within that second has cleared isTutorialActive, and
  // stopping time then would freeze a level with no hint to close.
  Time().scale = !Prefs().Flag(keys::isgameOver) && Tutorial().isTutorialActive ? 0 : 1;
}

Routine TutorialRes06::StopTimeAtOnce() {
  co_await EndOfFrame();
  Time().scale = 0;
}

Routine TutorialRes06::ShowPauseStep(int id) {
  Tutorial().tutorialID = id;
  RecordTutorialStep(id);
  Place(id);
  // Must follow Place, because DisableAll in there hides the overlay and would take the shield
  // away.
  DisableTouch();
  if (id == step::kPressPause) {
    co_await EndOfFrame();
  } else {
    // Counts real time, since the pause popup holds the time scale at this step.
    co_await RealSeconds(0.9f);
  }
  EnableTouch();
  if (!Prefs().Flag(keys::isPauseTutCompleted)) EnableAll();
}

void TutorialRes06::DisableTouch() {
  overlay_->Shield();
}

void TutorialRes06::EnableTouch() {
  overlay_->Hide();
}

void TutorialRes06::DisableAll() {
  overlay_->Hide();
  // The pause popup beneath that step owns the time scale.
  if (Tutorial().tutorialID == step::kChooseBoosters) return;
  Time().scale = 1;
  Tutorial().isTutorialActive = false;
}

void TutorialRes06::onChalkButton() {
  switch (const int id = Tutorial().tutorialID) {
  case step::kWelcome:
  case step::kFirstCustomers:
  // Leads from kWelcome to kFirstCustomers and on to kTakeSteak, and from kCustomersWantMore to
  // kCheese. It relies on these steps having consecutive numbers.
  case step::kCustomersWantMore: ShowThisTutorial(id + 1); break;
  case step::kLevelComplete:
  case step::kCheese:
  case step::kDishesTarget:
  case step::kOlives:
  case step::kLettuce:
  case step::kCandies:
  case step::kFruitSalad:
  case step::kCupcake: DisableAll(); break;
  case step::kLikesTarget:
    DisableAll();
    Prefs().SetFlag(keys::isLikesTutCompleted, true);
    break;
  case step::kPressPause:
    Instance<PauseManager>()->PauseGameForTutorial();
    Start(ShowPauseStep(step::kChooseBoosters));
    break;
  case step::kChooseBoosters:
    DisableAll();
    // Needed here because DisableAll returns early at this step and leaves the flag set.
    Tutorial().isTutorialActive = false;
    Prefs().SetFlag(keys::isPauseTutCompleted, true);
    break;
  case step::kBurnedSteak:
    Instance<MainGameController>()->SetCustomerCreation();
    DisableAll();
    break;
  default: break;
  }
}

// The burned steak's handle is taken before onChalkButton closes the hint. At other steps it is
// null, and the tap goes no further than the OK button's work.
void TutorialRes06::OnTargetTapped() {
  if (!placed_.hasOkButton) return;
  // The tap that closes the hint is the first of the two that it asks for.
  const Handle<Object> burnedSteak = Tutorial().tutorialID == step::kBurnedSteak ? placed_.target : nullptr;
  PlayClick(*this);
  onChalkButton();
  if (burnedSteak) burnedSteak->Require<IngredientTapHandler>().OnPress();
}

void TutorialRes06::OnShadeTapped() {
  switch (Tutorial().tutorialID) {
  case step::kCheese: HideBlackImgOfToppings(); break;
  case step::kOlives:
  case step::kLettuce: HideLastMessageOnLevelComplete(); break;
  // DisableGameWinMsg has its own list of steps. At one that isn't on it, such as kCandies, a tap
  // on the shade does nothing.
  default: DisableGameWinMsg();
  }
}

void TutorialRes06::DisableGameWinMsg() {
  constexpr std::array kSteps{step::kWelcome, step::kFirstCustomers, step::kLevelComplete, step::kCustomersWantMore,
                              step::kLikesTarget};
  if (std::ranges::count(kSteps, Tutorial().tutorialID) > 0) onChalkButton();
}

void TutorialRes06::HideLastMessageOnLevelComplete() {
  const int id = Tutorial().tutorialID;
  if (id == step::kServeDrink || id == step::kOlives || id == step::kLettuce) DisableAll();
  // Runs whatever the step is, whereas DisableAll is kept to the three above.
  Time().scale = 1;
}

void TutorialRes06::HideBlackImgOfToppings() {
  DisableAll();
  Time().scale = 1;
}

} // namespace zestova
