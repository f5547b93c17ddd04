/*
 * Puts a topping on one waiting side per press, provided that the restaurant's level has unlocked
 * side orders.
 */
#include "kitchen/service/side_order_topping_handler.h"

#include "data/game_data.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/service/side_order_tap_handler.h"
#include "kitchen/stations/station_effects.h"

namespace zestova {

void SideOrderToppingHandler_8::OnStarted() {
  canTap_ = ResLevel() >= GameData::sideOdrUnlkLvl;
  if (!canTap_) ShowAsLocked(Self());
}

void SideOrderToppingHandler_8::OnPress() {
  if (canTap_) PlaceToppingOnSide();
}

void SideOrderToppingHandler_8::PlaceToppingOnSide() {
  for (const auto& slot : Kitchen().sideSlots) {
    // The first match in slot order wins. AddTopping sets the flag, so the next press moves on to
    // another slot.
    if (slot->isSideServeable() && !slot->isSideOrderReadyToServe) {
      slot->AddTopping();
      return;
    }
  }
}

} // namespace zestova
