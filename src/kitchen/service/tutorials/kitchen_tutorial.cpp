/*
 * Starts at most one run of hints when a level begins: the main dish on the first level, or the
 * appetizer or the side order on the level that unlocks it. ShowThisTutorial turns a step's number
 * into a Hint, keeps it in placed_, adds its text and the restaurant's own rules, and then enables
 * it. A step's kind follows from its number modulo five, so one switch serves both dishes. A run
 * that ends unrecorded starts over from its first step.
 */
#include "kitchen/service/tutorials/kitchen_tutorial.h"

#include "data/game_data.h"
#include "engine/behaviour.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/tutorials/places.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {

namespace {

// Restaurant() is the index into kTutorialRules, so the rows with nothing in them hold the places
// of 3 and 6. Fields that a row leaves out keep these defaults.
struct TutorialRules {
  /// A dish without a base starts one step later.
  int firstMainStep = 1;
  // With 7 here the run skips the base: (7 - 1) % 5 = 1, which is kPutRawItem.
  int firstAppetizerStep = 6;
  // Decides both whether the serving step has an OK button and whether onChalkButton may end the
  // run.
  bool okEndsMainRun = true;
  bool pointsAtSeat = false;
  bool restoresTimeScale = false;
  std::optional<float> servingShadeAlpha{};
};

// clang-format off
constexpr std::array<TutorialRules, kRestaurantCount> kTutorialRules{{
    /* 0 */ {.firstMainStep = 2, .pointsAtSeat = true},
    /* 1 */ {.okEndsMainRun = false},
    /* 2 */ {.pointsAtSeat = true},
    /* 3 has its own */ {},
    /* 4 */ {.firstMainStep = 2, .firstAppetizerStep = 7, .okEndsMainRun = false, .restoresTimeScale = true,
             .servingShadeAlpha = 0.4f},
    /* 5 */ {},
    /* 6 has its own */ {},
    /* 7 */ {.firstMainStep = 2, .firstAppetizerStep = 7},
    /* 8 */ {.firstMainStep = 2, .pointsAtSeat = true},
}};
// clang-format on

/// The steps of one dish, in order.
enum DishStep { kPutBase, kPutRawItem, kWait, kDishOut, kServe, kStepsPerDish };

} // namespace

void KitchenTutorial::OnStarted() {
  if (ResLevel() == 0 && !IsFirstTutorialRecorded()) {
    Start(BeginMainRun());
  } else if (ResLevel() == GameData::aptzrUnlkLvl && !IsTutorialStepRecorded(kitchen_step::kServeAppetizer)) {
    ShowThisTutorial(kTutorialRules[Restaurant()].firstAppetizerStep);
  } else if (ResLevel() == GameData::sideOdrUnlkLvl && !IsTutorialStepRecorded(kitchen_step::kSideOrder)) {
    ShowThisTutorial(kitchen_step::kSideOrder);
  } else {
    DisableAll();
  }
}

Routine KitchenTutorial::BeginMainRun() {
  co_await EndOfFrame();
  ShowThisTutorial(kTutorialRules[Restaurant()].firstMainStep);
}

// placed_ must be complete before EnableAll. The seat to point at is chosen once, as the step is
// shown; the light then follows that seat even if another customer orders.
void KitchenTutorial::ShowThisTutorial(int id) {
  DisableAll();
  Tutorial().tutorialID = id;
  placed_ = HintFor(id);
  placed_.text = TextOf(std::to_string(id));
  if (id == kitchen_step::kServeMain) {
    const TutorialRules& rules = kTutorialRules[Restaurant()];
    placed_.hasOkButton = rules.okEndsMainRun;
    if (rules.servingShadeAlpha) placed_.shadeAlpha = *rules.servingShadeAlpha;
    if (rules.pointsAtSeat)
      placed_.litCustomer = [this, seat = EnableCustomerPointer()] { return SeatOnCanvas(Game(), seat); };
    Start(EndRunIfNobodyOrders(Kitchen().plates[kMainDish].front(), [this] { RecordFirstTutorial(); }));
  } else if (id == kitchen_step::kServeAppetizer) {
    Start(EndRunIfNobodyOrders(Kitchen().plates[kAppetizer].front(),
                               [this] { RecordTutorialStep(kitchen_step::kServeAppetizer); }));
  }
  EnableAll();
}

// Step 7 is above kServeMain, so it means the appetizer, and (7 - 1) % 5 = 1 makes it kPutRawItem.
// The sources are numbered from 1, hence the - 1 at each index.
Hint KitchenTutorial::HintFor(int id) const {
  const OpenKitchen& kitchen = Kitchen();
  if (id == kitchen_step::kSideOrder) return TapHint(kitchen.sideMachine->Self());

  const int dishKind = id <= kitchen_step::kServeMain ? kMainDish : kAppetizer;
  const CookingWareHandler& ware = *kitchen.wares[dishKind].front();
  DishHolder& plate = *kitchen.plates[dishKind].front();
  Hint hint;
  const int step = (id - 1) % kStepsPerDish;
  switch (step) {
  case kPutBase: hint = TapHint(*kitchen.sources[BaseSourceOf(dishKind) - 1]); break;
  case kPutRawItem: hint = TapHint(*kitchen.sources[RawSourceOf(dishKind) - 1]); break;
  case kServe: return ServingHint(plate);
  // Covers both kWait and kDishOut on the same ware; the last argument tells them apart.
  default: hint = CookingHint(ware.parts.item->Self(), ware, step == kDishOut);
  }
  // The raw item goes to the ware, so that is what the chef must not cover; the other steps keep
  // the plate free. kServe has returned by now.
  hint.keptInView = step == kPutRawItem ? ware.parts.item->Self() : plate.Self();
  return hint;
}

int KitchenTutorial::EnableCustomerPointer() const {
  int seat = 0;
  // Neither loop stops at a match. If customers at seats 1 and 3 both want an 'M' dish and are
  // visited in that order, the result is 3.
  for (const CustomerController* customer : CustomersInPlay(Game())) {
    for (const std::string& code : customer->customerOrder) {
      if (code.find('M') != std::string::npos) seat = customer->mySeat;
    }
  }
  return seat;
}

void KitchenTutorial::DisableAll() {
  TutorialGuide::DisableAll();
  // ShowThisTutorial comes through here too, so time runs normally again before each new step.
  if (kTutorialRules[Restaurant()].restoresTimeScale) Time().scale = 1;
}

void KitchenTutorial::onChalkButton() {
  if (!kTutorialRules[Restaurant()].okEndsMainRun || Tutorial().tutorialID != kitchen_step::kServeMain) return;
  RecordFirstTutorial();
  DisableAll();
}

} // namespace zestova
