/*
 * Connects a kitchen's tutorial to the overlay and to the signals in TutorialState. A derived
 * class fills placed_, and EnableAll marks the tutorial active and hands the hint over. The hint
 * builders build on TapHint, and BuildTutorial puts the overlay and the matching tutorial on one
 * object.
 */
#include "kitchen/service/tutorials/tutorial_guide.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/core/json_asset.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/tutorials/kitchen_tutorial.h"
#include "kitchen/service/tutorials/onboarding_tutorial.h"
#include "kitchen/service/tutorials/overlay/tutorial_overlay.h"
#include "kitchen/service/tutorials/pizza_tutorial.h"
#include "kitchen/stations/timer_bar.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_choice.h"
#include "level/customers/customer_controller.h"
#include "level/tutorial_state.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace zestova {

TutorialGuide::TutorialGuide(TutorialOverlay& overlay) : overlay_(overlay) {}

void TutorialGuide::OnCreated() {
  // Throws if the file has no entry for this restaurant, so each one that gets a tutorial needs
  // its own.
  ReadJsonAsset("tutorials.json").at(std::to_string(Restaurant())).get_to(texts_);
  Tutorial().showThisTutorial.Connect(*this, &TutorialGuide::ShowThisTutorial);
  Tutorial().disableAll.Connect(*this, &TutorialGuide::DisableAll);
  overlay_->okPressed.Connect(*this, [this] {
    PlayClick(*this);
    onChalkButton();
  });
  // An offer that is turned down can end the level under a step.
  Instance<MainGameController>()->finished.Connect(*this, [this] {
    if (Tutorial().isTutorialActive) DisableAll();
  });
}

void TutorialGuide::EnableAll() {
  Tutorial().isTutorialActive = true;
  // The overlay gets a copy, so later changes to placed_ stay unseen until this is called again.
  overlay_->Show(placed_);
}

void TutorialGuide::DisableAll() {
  Tutorial().isTutorialActive = false;
  overlay_->Hide();
}

const std::string& TutorialGuide::TextOf(const std::string& name) const {
  return texts_.at(name);
}

Hint TutorialGuide::TapHint(Object& station) {
  Hint hint;
  hint.target = station;
  hint.pointer = Hint::Pointer::Hand;
  hint.targetTakesTaps = true;
  return hint;
}

Hint TutorialGuide::CookingHint(Object& target, const CookingWareHandler& ware, bool asksForTap) {
  Hint hint = asksForTap ? TapHint(target) : Hint();
  // Set here as well for the plain Hint, which has no target yet.
  hint.target = target;
  hint.litWithTarget = {ware.Self(), ware.parts.green->Self()};
  return hint;
}

Hint TutorialGuide::ServingHint(DishHolder& plate) const {
  Hint hint = TapHint(plate.Self());
  // The overlay asks this again on each frame, so the hand comes and goes with the customers. The
  // plate is captured by reference and has to outlive the hint.
  hint.isReady = [&plate] { return !plate.delivered && ChooseCustomer(plate.Game(), plate.productCode); };
  return hint;
}

// Looks once, as soon as a customer is in play. The parameters are taken by value because the
// routine outlives the call that starts it.
Routine TutorialGuide::EndRunIfNobodyOrders(Handle<DishHolder> plate, std::function<void()> recordAsDone) {
  co_await Until([this] { return !CustomersInPlay(Game()).empty(); });
  const auto wantsIt = [&](const CustomerController* customer) { return customer->Owes(plate->productCode); };
  // During the wait the tutorial may have ended or the dish may have been served, and then nothing
  // is recorded.
  if (!Tutorial().isTutorialActive || plate->delivered || std::ranges::any_of(CustomersInPlay(Game()), wantsIt))
    co_return;
  recordAsDone();
  DisableAll();
}

void BuildTutorial(Run& run, int restaurant) {
  TutorialOverlay& overlay = AddTutorialOverlay(run.Canvas(), *run.Instance<MainGameController>()->parts.ui.pauseBtn);
  Object& home = overlay.Self();
  if (restaurant == kSteakHouse) {
    home.Add<TutorialRes06>(overlay);
  } else if (restaurant == kPizzeria) {
    home.Add<TutorialRes03>(overlay);
  } else {
    home.Add<KitchenTutorial>(overlay);
  }
}

} // namespace zestova
