/*
 * Leads the player through a pizza or a lasagne step by step, and offers single hints for
 * toppings. OnStarted compares the level with the recorded progress and starts a run or arms a
 * hint. ShowThisTutorial turns a step's number into the placed hint and shows it. An armed hint
 * waits for the isCustomerOnSeat signal, whose routine ends in OfferArmedHint.
 */
#include "kitchen/service/tutorials/pizza_tutorial.h"

#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/pizzeria_hints.h"
#include "kitchen/open_kitchen.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

#include <algorithm>

namespace zestova {

namespace {

/// The steps of one dish, in order.
enum DishStep { kPutBase, kPutFilling, kLoadOven, kWait, kTakeOut, kServe };

// Null when no topping hint has this id.
const ToppingHint* FindHint(int tutDressingid) {
  const auto* hint = std::ranges::find(kToppingHints, tutDressingid, &ToppingHint::tutDressingid);
  return hint == std::end(kToppingHints) ? nullptr : hint;
}

} // namespace

void TutorialRes03::OnStarted() {
  TutorialState& tutorial = Tutorial();
  tutorial.isCustomerOnSeat.Connect(*this, [this] { Start(IsCustomerOnSeat()); });
  // Has to come before the rest: it clears ismainTut, which is set below, and would hide a step
  // already shown. It also takes down the shield that the overlay starts with, so a level without
  // a tutorial can be played.
  DisableAll();

  const bool teachesPizza = ResLevel() == 0 && !IsFirstTutorialRecorded();
  if (teachesPizza ||
      (ResLevel() == GameData::aptzrUnlkLvl && !IsTutorialStepRecorded(pizzeria_step::kLasagneRunDone))) {
    tutorial.ismainTut = true;
    ShowThisTutorial(teachesPizza ? pizzeria_step::kPutPizzaBase : pizzeria_step::kAnnounceLasagne);
  }
  for (const ToppingHint& hint : kToppingHints) {
    if (ResLevel() != hint.level || IsTutorialStepRecorded(hint.doneStep)) continue;
    // The table's armed is a pointer to a member, which picks the flag in TutorialState that
    // belongs to this hint.
    tutorial.*hint.armed = true;
    tutorial.tutDressingid = hint.tutDressingid;
  }
}

void TutorialRes03::ShowThisTutorial(int id) {
  Tutorial().tutorialID = id;
  placed_ = HintFor(id);
  // HintFor replaces the whole hint, so the text can only be set after it.
  placed_.text = TextOf(std::to_string(id));
  // Comes before the routines below, since EndRunIfNobodyOrders gives up when no tutorial is
  // active.
  EnableAll();
  if (id == pizzeria_step::kServePizza) {
    Start(EndRunIfNobodyOrders(Kitchen().plates[kMainDish].front(), [this] { RecordFirstTutorial(); }));
  } else if (id == pizzeria_step::kServeLasagne) {
    Start(EndRunIfNobodyOrders(Kitchen().plates[kAppetizer].front(),
                               [this] { RecordTutorialStep(pizzeria_step::kLasagneRunDone); }));
  }
}

Hint TutorialRes03::HintFor(int id) const {
  if (id == pizzeria_step::kAnnounceLasagne) {
    Hint announcement;
    announcement.chef = "chef/welcome";
    announcement.hasOkButton = true;
    return announcement;
  }

  const OpenKitchen& kitchen = Kitchen();
  const int dishKind = id <= pizzeria_step::kServePizza ? kMainDish : kAppetizer;
  DishHolder& tray = *kitchen.plates[dishKind].front();
  // Both dishes share one order of steps, so the number is taken relative to the dish's first
  // step. With the pizza in steps 1 to 6, id 5 gives 4, which is kTakeOut.
  switch (const int step =
              id - (dishKind == kMainDish ? pizzeria_step::kPutPizzaBase : pizzeria_step::kPutLasagneBase)) {
  case kPutBase: return TapHint(*kitchen.sources[BaseSourceOf(dishKind) - 1]);
  case kPutFilling: return TapHint(*kitchen.sources[RawSourceOf(dishKind) - 1]);
  case kLoadOven: return TapHint(tray.Self());
  case kServe: return ServingHint(tray);
  // Covers kWait and kTakeOut, which differ in whether a tap is asked for.
  default: return CookingHint(tray.Self(), *kitchen.wares[dishKind].front(), step == kTakeOut);
  }
}

void TutorialRes03::onChalkButton() {
  if (Tutorial().tutorialID == pizzeria_step::kAnnounceLasagne) ShowThisTutorial(pizzeria_step::kPutLasagneBase);
}

Routine TutorialRes03::IsCustomerOnSeat() {
  while (true) {
    // Waiting before the look means that the continue below also passes through a wait. Without it
    // an empty row would keep the loop from ever handing control back.
    co_await Seconds(0.5f);
    const std::vector<CustomerController*> customers = CustomersInPlay(Game());
    if (customers.empty()) continue;
    const Handle<CustomerController> first = customers.front();
    while (!first->isOnSeat && first->Self().IsShown()) co_await Seconds(0.2f);
    // A customer who was hidden before sitting down does not count, and the search begins again
    // with whoever is in front then.
    if (first->isOnSeat) break;
  }
  OfferArmedHint();
}

// Only a tap that tops a dish ends the hint, so it must not come up without a dish that can take the topping.
void TutorialRes03::OfferArmedHint() {
  const ToppingHint* hint = FindHint(Tutorial().tutDressingid);
  if (!hint || !(Tutorial().*hint->armed) || Tutorial().isTutorialActive || GameIsFinished()) return;

  const auto isMade = [](const DishHolder& tray) { return tray.IsOpenToToppings() && !tray.productCode.empty(); };
  const auto lacksIt = [&](const DishHolder& tray) {
    return isMade(tray) && CodeWithTopping(tray.productCode, hint->topping);
  };
  // A dish that can still take the topping brings up the hint. If dishes are made but none can
  // take it, the hint is recorded as done. With no dish made, nothing changes and the hint stays
  // armed.
  if (FirstPlate(Game(), hint->dishKind, lacksIt)) {
    ShowDressingTutorial(hint->tutDressingid);
  } else if (FirstPlate(Game(), hint->dishKind, isMade)) {
    // The player was quicker than the hint.
    RecordTutorialStep(hint->doneStep);
    DisableAll();
  }
}

void TutorialRes03::ShowDressingTutorial(int tutid) {
  const ToppingHint* hint = FindHint(tutid);
  if (!hint) return;
  Tutorial().tutDressingid = tutid;
  // Toppings are numbered from 1, so topping 1 is at index 0.
  placed_ = TapHint(*Kitchen().toppings[hint->topping - 1]);
  placed_.text = TextOf(hint->name);
  EnableAll();
}

void TutorialRes03::DisableAll() {
  TutorialGuide::DisableAll();
  TutorialState& tutorial = Tutorial();
  tutorial.ismainTut = tutorial.isLasagneaTut = tutorial.isMainDressing1Tut = tutorial.isMainDressing2Tut = false;
  Prefs().SetFlag(SharedPreferences::isTimerStopped, false);
}

} // namespace zestova
