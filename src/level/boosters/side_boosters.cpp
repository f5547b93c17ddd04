/*
 * Runs the booster buttons that are used during play. Their visibility is settled once, on
 * creation, from the highest unlocked level, while each frame reads the saved flags and the
 * clock's timer again and greys what is in use. Taps go the other way: they claim a booster or ask
 * for time, and the controller carries out the effect.
 */
#include "level/boosters/side_boosters.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/selection.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/booster_stock.h"
#include "level/controller/main_game_controller.h"

namespace zestova {
namespace {

/// Darkened, because a see-through button would be lost against the room.
void ShowBusy(Button& button, bool busy) {
  button.SetInteractable(!busy);
  button.Face().alpha = 1;
  button.picture->color = button.icon->color = busy ? Color::Hex(0xb4b4bc) : kWhite;
}

} // namespace

void BoosterControllForGamePlay::OnCreated() {
  Game().SetInstance(*this);
  const int highestLevel = Shared<Selection>().hUL;
  parts_.sbooster1->Self().Show(highestLevel >= kBoosters[kCandies].unlockLevel);
  parts_.sbooster2->Self().Show(highestLevel >= kBoosters[kCupcake].unlockLevel);
  // Bought time comes with the first of them, once the player knows what a booster is.
  parts_.clockBooster->Self().Show(parts_.sbooster1->Self().IsShownItself());
}

void BoosterControllForGamePlay::OnFrame() {
  ShowBusy(*parts_.sbooster1, Prefs().Flag(kBoosters[kCandies].selectedFlag));
  ShowBusy(*parts_.sbooster2, Prefs().Flag(kBoosters[kCupcake].selectedFlag));
  // Bought time has no saved flag. It counts as running for as long as its radial timer is
  // enabled.
  ShowBusy(*parts_.clockBooster, parts_.controller->parts.ui.timerClock->IsEnabled());
}

void BoosterControllForGamePlay::SelectBooster(std::string_view b_Name) {
  PlayClick(*this);
  // The name is compared first, so ClaimBooster, which changes the save data, runs only for the
  // button that was tapped. If the claim fails, neither effect starts.
  if (b_Name == "sB1" && ClaimBooster(Prefs(), kCandies)) {
    parts_.controller->FreezeCustomerPatience();
    Shared<LevelState>().candyUsed = true;
  } else if (b_Name == "sB2" && ClaimBooster(Prefs(), kCupcake)) {
    parts_.controller->FillCustomerPatience();
    Shared<LevelState>().cupcakeUsed = true;
  }
}

void BoosterControllForGamePlay::BuyTime() {
  PlayClick(*this);
  parts_.controller->FreezeTime();
  // Refreshes the buttons at once, so a timer that FreezeTime has enabled blocks the clock button
  // without waiting for the next frame.
  OnFrame();
}

} // namespace zestova
