/*
 * Turns a tap on an ingredient source into a base on a plate or a raw item on a ware. The common
 * handler checks the lock, the slot record and the tutorial, finds a place, and only then counts
 * the ingredient and puts it down. The pizzeria's handler goes its own way after the lock check:
 * it looks for a tray for both the base and the filling.
 */
#include "kitchen/line/main_ingredients_handler.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/cooking_ware_handler.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/ingredients_cook_handler.h"
#include "kitchen/line/tray.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "level/level_state.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

struct SourceRules {
  std::string_view rawItemCounter = {};
  bool storesActiveDish = false;
  bool logsPlacement = true;
  bool logsNoPlace = true;
  /// Writes each ware that the search for a free one looks at.
  bool logsWareSearch = false;
};

constexpr std::array<SourceRules, kRestaurantCount> kSourceRules{{
    /* 0 */ {},
    /* 1 */ {},
    /* 2 */ {.logsWareSearch = true},
    /* 3 */ {},
    /* 4 */ {.rawItemCounter = SharedPreferences::AC_ChineesApptizer},
    /* 5 */ {},
    /* 6 */ {.logsPlacement = false},
    /* 7 */ {.storesActiveDish = true, .logsNoPlace = false},
    /* 8 */ {.storesActiveDish = true, .logsNoPlace = false},
}};

} // namespace

// The kind comes from the source's parity, so an appetizer's base and raw item lock together.
bool MainIngredientsHandler::IsLocked() const {
  return KindOfSource(factoryID) == kAppetizer && ResLevel() < GameData::aptzrUnlkLvl;
}

void MainIngredientsHandler::OnStarted() {
  if (IsLocked()) ShowAsLocked(Self());
}

void MainIngredientsHandler::OnPress() {
  // The Steak House asks its tutorial here, before the sound; the other kitchens ask in
  // PlaceIngredient, after it.
  if (Restaurant() == kSteakHouse && !PassesTutorial({onboarding::kTakeSteak})) return;
  if (IsLocked() || !SlotRecord(factoryID).CanCreate) return;
  PlaySfx(*this, Sound::IngRawTap);
  Log("Place Main Ingredient Part1");
  PlaceIngredient();
}

void MainIngredientsHandler::PlaceIngredient() {
  const bool isBase = IsBaseSource(factoryID);
  const SourceRules& rules = kSourceRules[Restaurant()];
  if (rules.storesActiveDish) Prefs().SetInt(SharedPreferences::ActiveDishID, factoryID);
  if (Restaurant() != kSteakHouse &&
      !(isBase ? PassesTutorial({kitchen_step::kPutMainBase, kitchen_step::kPutAppetizerBase})
               : PassesTutorial({kitchen_step::kPutMainItem, kitchen_step::kPutAppetizerItem})))
    return;

  // The place is found before the count changes, so a tap that finds none uses up no slot.
  const int place = FindFreePlace();
  if (place < 0) {
    if (rules.logsNoPlace) Log("the -1 placement id: {}", place);
    return;
  }
  Prefs().SetInt(SharedPreferences::ActiveStoveID, place);
  // The count is compared before it rises, because the Steak House has one grill more than its upgrade count.
  IngredientsInfo& record = SlotRecord(factoryID);
  // With a MaxCount of 2, the counts 0 and 1 pass, and the third item, taken at 2, is still placed
  // but closes the source.
  if (record.CurrentCount++ >= record.MaxCount) record.CanCreate = false;
  if (rules.logsPlacement) Log("PLACEMENT ID: {} Max count is : {}", place, record.MaxCount);

  Nudge(Self());
  if (isBase) {
    Kitchen().plates[KindOfSource(factoryID)][place]->PutBase();
  } else {
    PutRawItem(place);
  }
}

// The index is into the plates for a base and into the wares for a raw item. The logging search
// picks the same ware as FirstFreeWare.
int MainIngredientsHandler::FindFreePlace() const {
  if (!IsBaseSource(factoryID)) {
    if (!kSourceRules[Restaurant()].logsWareSearch) return FirstFreeWare(Game(), KindOfSource(factoryID));
    const auto& wares = Kitchen().wares[KindOfSource(factoryID)];
    for (int index = 0; index < std::ssize(wares); ++index) {
      Log("i is {}", index);
      Log("{}", wares[index]->Self().name);
      if (wares[index]->IsFree()) return index;
    }
    return -1;
  }
  const auto& plates = Kitchen().plates[KindOfSource(factoryID)];
  for (int index = 0; index < std::ssize(plates); ++index) {
    if (plates[index]->Self().IsShown() && plates[index]->isEmpty()) return index;
  }
  return -1;
}

// The ware is marked as occupied so that the next search passes over it. Showing the item is what
// starts the cooking, through its OnEnabled.
void MainIngredientsHandler::PutRawItem(int place) {
  CookingWareHandler& ware = *Kitchen().wares[KindOfSource(factoryID)][place];
  ware.SetEmpty(false);
  ware.parts.item->Self().Show();
  if (const auto counter = kSourceRules[Restaurant()].rawItemCounter; !counter.empty()) Prefs().Add(counter, 1);
}

// The sound plays even for a locked source. CanCreate limits only the bases here, since a filling
// needs a tray that already has one.
void MainIngredientsHandler_3::OnPress() {
  PlaySfx(*this, Sound::IngRawTap);
  if (IsLocked() || (IsBaseSource(factoryID) && !SlotRecord(factoryID).CanCreate)) return;
  placeIngredient();
}

void MainIngredientsHandler_3::placeIngredient() {
  const bool isBase = IsBaseSource(factoryID);
  const TutorialState& tutorial = Tutorial();
  if (tutorial.ismainTut &&
      !(isBase ? AdvanceTutorialFrom({pizzeria_step::kPutPizzaBase, pizzeria_step::kPutLasagneBase})
               : AdvanceTutorialFrom({pizzeria_step::kFillPizza, pizzeria_step::kFillLasagne})))
    return;
  // This goes out before a tray is looked for, so it is sent even when none can take the filling.
  if (factoryID == RawSourceOf(kMainDish) && (tutorial.isMainDressing1Tut || tutorial.isMainDressing2Tut)) {
    tutorial.isCustomerOnSeat.Emit();
  }

  // A base needs an empty tray, a filling one with just its base. The slot is taken only after a
  // tray is found.
  DishHolder* tray = FirstPlate(Game(), KindOfSource(factoryID), isBase ? &DishHolder::isEmpty : &DishHolder::haveIng1);
  if (!tray) return;
  Take(SlotRecord(factoryID));
  Nudge(Self());
  if (isBase) {
    tray->PutBase();
  } else {
    tray->Self().Require<IngredientTapHandler_3>().PutFilling();
  }
}

} // namespace zestova
