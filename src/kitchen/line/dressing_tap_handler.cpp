#include "kitchen/line/dressing_tap_handler.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "kitchen/line/dish_codes.h"
#include "kitchen/line/dish_holder.h"
#include "kitchen/line/pizzeria_hints.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"

namespace zestova {
namespace {

constexpr std::array kUnlockLevels{GameData::mainTpng1UnlkLvl, GameData::mainTpng2UnlkLvl, GameData::aptzrTpngUnlkLvl,
                                   GameData::aptzrTpng2UnlkLvl};
// The pizzeria's dishes are drawn as large as every other kitchen's, so they pop by a tenth of their size, as its trays
// do: a hundredth would not show.
constexpr std::array<float, kRestaurantCount> kPunchAmounts{0.12f, 0.12f, 0.12f, 0.1f, 0.12f, 0.2f, 0.2f, 0.5f, 0.5f};

} // namespace

bool DressingTapHandler::canTap() const {
  // The Steak House keeps a topping out of sight until its level.
  return Restaurant() == kSteakHouse || ResLevel() >= kUnlockLevels[dressingID - 1];
}

void DressingTapHandler::OnStarted() {
  if (!canTap()) ShowAsLocked(Self());
}

void DressingTapHandler::OnPress() {
  if (!canTap()) return;
  const bool passes = Restaurant() == kSteakHouse ? PassesTutorial({onboarding::kAddSalad})
                                                  : Restaurant() == kPizzeria || PassesTutorial({});
  if (passes) checkCorrectDressingPlacement();
}

void DressingTapHandler::checkCorrectDressingPlacement() {
  DishHolder* plate = GetActivePlateForDressing();
  if (!plate) return;
  PlaySfx(*this, Sound::IngRawTap);
  if (Restaurant() == kPizzeria && !PassesPizzeriaHints()) return;

  const int prodDressID = dressingID + (Restaurant() == kSteakHouse ? 2 : 4);
  plate->AddTopping(CodeWithTopping(plate->productCode, dressingID).value(), prodDressID);
  Log("Topping {} makes {}", dressingID, plate->productCode);
  plate->Wobble({kPunchAmounts[Restaurant()]});
  Nudge(Self());
}

DishHolder* DressingTapHandler::GetActivePlateForDressing() const {
  const int dishKind = dressingID <= 2 || Restaurant() == kSteakHouse ? kMainDish : kAppetizer;
  return FirstPlate(Game(), dishKind, [this](const DishHolder& plate) {
    return plate.IsOpenToToppings() && CodeWithTopping(plate.productCode, dressingID);
  });
}

bool DressingTapHandler::PassesPizzeriaHints() {
  const TutorialState& tutorial = Tutorial();
  const ToppingHint& hint = kToppingHints.at(dressingID - 1);
  if (tutorial.isTutorialActive && hint.IsArmed(tutorial)) {
    Prefs().SetFlag(SharedPreferences::isPatienceFreezed, false);
    RecordTutorialStep(hint.doneStep);
    tutorial.disableAll.Emit();
  }
  // Until the second topping's hint has come up, the pizza must stay as it is.
  return !tutorial.isMainDressing2Tut || (dressingID == 2 && tutorial.isTutorialActive);
}

} // namespace zestova
