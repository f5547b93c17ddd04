/*
 * Answers taps on an item that lies on a ware. A cooked item goes to the first plate that can take
 * it, and a burned one goes to the bin; both ways end in LeaveWare, which makes the ware free
 * again.
 */
#include "kitchen/line/ingredient_tap_handler.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/line/plate_tap_handler.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "level/tutorial_steps.h"

namespace zestova {

IngredientTapHandler::IngredientTapHandler(IngredientsCookHandler& item) : item_(item) {}

void IngredientTapHandler::OnPress() {
  // Burned items pass this check too, because isDishCooked stays set.
  if (!item_->isDishCooked) return;
  if (Restaurant() == kSteakHouse ? PassesTutorial({onboarding::kPlateSteak})
                                  : PassesTutorial({kitchen_step::kPlateMain, kitchen_step::kPlateAppetizer}))
    PlaceCorrectOrder();
}

void IngredientTapHandler::PlaceCorrectOrder() {
  if (item_->isDishBurned) {
    TapBurnedItem();
  } else if (DishHolder* plate = GetEmptyPlate()) {
    if (item_->pappa) item_->pappa->Hide();
    plate->Self().Require<PlateTapHandler>().PutCookedItem();
    PlaySfx(*this, Sound::IngCookedTap);
    LeaveWare();
  }
}

// Where the kitchen has a base source for this kind, the plate must already hold the base and
// nothing else; otherwise it must be empty.
DishHolder* IngredientTapHandler::GetEmptyPlate() const {
  const bool needsBase = bool(Kitchen().sources[BaseSourceOf(item_->dishKind) - 1]);
  return FirstPlate(Game(), item_->dishKind, needsBase ? &DishHolder::haveIng1 : &DishHolder::isEmpty);
}

void IngredientTapHandler::TapBurnedItem() {
  After(0.5f, [this] { dishTaps_ = 0; });
  if (++dishTaps_ < 2) return;
  PlaySfx(*this, Sound::Trash);
  Nudge(*Kitchen().trashBin);
  CountTrashedDish();
  LeaveWare();
}

// Undoes what the raw source did when it put the item here: the slot taken, the ware marked as
// occupied and the item shown.
void IngredientTapHandler::LeaveWare() {
  Free(SlotRecord(RawSourceOf(item_->dishKind)));
  item_->ware->SetEmpty(true);
  Self().Hide();
}

} // namespace zestova
