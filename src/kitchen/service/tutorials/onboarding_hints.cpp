/*
 * Builds the Hint for each step of TutorialRes06. Place is the way in: it clears the previous
 * step, takes the new hint from HintFor, adds the text and switches the steak source on or off.
 * HintFor answers for the single introductions itself and passes the popup steps to PopupHint and
 * the rest to FirstLevelHint. Place doesn't enable the hint; its callers do, which lets them put a
 * delay in between.
 */
#include "data/game_data.h"
#include "engine/behaviour.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "engine/widgets/button.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/line/main_ingredients_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/drink_tap_handler.h"
#include "kitchen/service/side_order_handler.h"
#include "kitchen/service/tutorials/onboarding_tutorial.h"
#include "kitchen/service/tutorials/places.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/hud/top_bar.h"
#include "level/popups/pause_manager.h"
#include "level/tutorial_steps.h"

namespace zestova {

namespace {

namespace step = onboarding;

// These are indexes into the kitchen's toppings, so their order must match that list.
enum Topping { kSalad, kOlives, kCheese, kLettuce };

Hint Message(std::string_view chef) {
  Hint hint;
  hint.chef = chef;
  hint.hasOkButton = true;
  return hint;
}

/// Shows something new, and waits for the OK button.
Hint Introduce(Object& target, Hint::Pointer pointer = Hint::Pointer::Arrow) {
  Hint hint;
  hint.target = target;
  hint.pointer = pointer;
  hint.hasOkButton = true;
  return hint;
}

/// Lights whoever waits for that product, and stays on that seat while it is handed over.
std::function<std::optional<Rect>()> LightCustomerOf(const Run& run, std::string_view productCode) {
  // The seat lives inside the lambda and outlasts a call that finds no customer; until the first
  // match there is no light. The run and the product code are not copied, so both must outlive the
  // hint. The callers pass Game() and string literals.
  return [&run, productCode, seat = std::optional<int>()]() mutable -> std::optional<Rect> {
    if (const CustomerController* customer = ChooseCustomer(run, productCode)) seat = customer->mySeat;
    if (!seat) return std::nullopt;
    return SeatOnCanvas(run, *seat);
  };
}

} // namespace

// DisableAll reads the tutorial's current id, so callers set tutorialID before they come here.
void TutorialRes06::Place(int id) {
  DisableAll();
  placed_ = HintFor(id);
  placed_.text = TextOf(std::to_string(id));

  auto& steaks = Kitchen().sources[RawSourceOf(kMainDish) - 1]->Require<MainIngredientsHandler>();
  // The steps between leave the source as it is: off from kWelcome until kTakeSteak, then off
  // again from kWaitForSteak until kServeDrink. That keeps a second steak from going on while the
  // first is being cooked, plated and served.
  if (id == step::kWelcome || id == step::kWaitForSteak) steaks.SetEnabled(false);
  if (id == step::kTakeSteak || id == step::kServeDrink) steaks.SetEnabled(true);
}

Hint TutorialRes06::HintFor(int id) const {
  const OpenKitchen& kitchen = Kitchen();
  const Object& canvas = Game().Canvas();
  switch (id) {
  case step::kCustomersWantMore: return Message("chef/serve");
  case step::kCheese: return Introduce(*kitchen.toppings[kCheese]);
  case step::kOlives: return Introduce(*kitchen.toppings[kOlives]);
  case step::kLettuce: return Introduce(*kitchen.toppings[kLettuce]);
  case step::kFruitSalad: return Introduce(kitchen.sideMachine->Self());
  case step::kDishesTarget:
  case step::kLikesTarget: {
    Hint hint = Introduce(canvas.Require("TopBar").Require<TopBar>().parts.targetTxt->Self());
    // The target is just the number's text; its panel is lit along with it.
    hint.litWithTarget = {canvas.Require("TopBar/Target")};
    return hint;
  }
  case step::kCandies: return Introduce(canvas.Require("SideBoosters/sB1"));
  case step::kCupcake: return Introduce(canvas.Require("SideBoosters/sB2"));
  case step::kPressPause: return Introduce(canvas.Require("TopBar/PauseBtn"), Hint::Pointer::Hand);
  case step::kBurnedSteak: {
    // ShowFirstBurnDishTutorial must set burnedGrill_ before it asks for this hint. at() throws if
    // the kitchen has no such grill.
    const CookingWareHandler& grill = *kitchen.wares[kMainDish].at(burnedGrill_);
    Hint hint = Introduce(grill.parts.item->Self(), Hint::Pointer::Hand);
    hint.litWithTarget = {grill.Self()};
    // Centred across the view and a little above its middle: ChefPanel turns 0.6 into 0.6 * 2 - 1
    // = 0.2 of half the height.
    hint.textAt = Vec2(0.5f, 0.6f);
    return hint;
  }
  case step::kLevelComplete:
  case step::kUpgradeKitchen:
  case step::kChooseBoosters: return PopupHint(id);
  default: return FirstLevelHint(id);
  }
}

Hint TutorialRes06::FirstLevelHint(int id) const {
  const OpenKitchen& kitchen = Kitchen();
  const CookingWareHandler& grill = *kitchen.wares[kMainDish].front();
  // kWelcome keeps this hint as it is and kFirstCustomers changes its chef and light. The other
  // cases replace it whole, so nothing set here, the OK button included, carries over to them.
  Hint hint = Message("chef/welcome");
  switch (id) {
  case step::kFirstCustomers:
    hint.chef = "chef/serve";
    hint.litCustomer = [this] { return DiningRowOnCanvas(Game()); };
    break;
  case step::kTakeSteak: hint = TapHint(*kitchen.sources[RawSourceOf(kMainDish) - 1]); break;
  case step::kWaitForSteak:
  case step::kPlateSteak: hint = CookingHint(grill.parts.item->Self(), grill, id == step::kPlateSteak); break;
  case step::kAddSalad: hint = TapHint(*kitchen.toppings[kSalad]); break;
  case step::kServeSteak:
    hint = ServingHint(*kitchen.plates[kMainDish].front());
    hint.litCustomer = LightCustomerOf(Game(), "CD1");
    break;
  case step::kServeDrink: {
    const DrinkTapHandler& glass = *kitchen.glasses.front();
    hint = TapHint(glass.Self());
    // A full glass is not enough. The step also waits until the glass has stopped moving and
    // somebody wants a drink.
    hint.isReady = [&glass] { return glass.isDrinkReady && !glass.isDrinkMoving && ChooseCustomer(glass.Game(), "D"); };
    hint.litCustomer = LightCustomerOf(Game(), "D");
    break;
  }
  default: break;
  }
  // Set after the switch, because the cases that assign a whole new hint would wipe it.
  hint.keptInView = kitchen.plates[kMainDish].front()->Self();
  return hint;
}

Hint TutorialRes06::PopupHint(int id) const {
  Hint hint;
  if (id == step::kLevelComplete) {
    hint = Message("chef/cheer");
    // Over the dimmed kitchen, and under the confetti.
    hint.layer = layer::kPopup - 1;
  } else if (id == step::kChooseBoosters) {
    const Popup& pause = *Instance<PauseManager>()->parts.pausePopUp;
    hint = Introduce(pause.Body().Require("Boosters"));
    hint.layer = layer::kHint;
    // The boosters are lit one by one, in addition to the object that holds them.
    for (Object* booster : hint.target->Children()) hint.litWithTarget.emplace_back(booster);
    hint.popupBody = pause.Body();
    hint.reachable = {pause.Body().Require("ResumeBtn"), pause.closeButton->Self()};
  } else {
    // It has no button of its own, so the loss popup beneath must stay in reach.
    hint.layer = layer::kHint;
    hint.shaded = false;
    // With a speaker, ChefPanel shows no chef of its own and lays the bubble across this one's
    // apron.
    hint.speaker = Game().FindNamed("Chef");
  }
  return hint;
}

} // namespace zestova
