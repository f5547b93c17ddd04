/*
 * Keeps the code and item ids of a dish while it is put together, handed over or thrown away. Each
 * change of contents is redrawn through the subclass's ShowDish, and the subclass also decides
 * when to use the tap, flight and clearing helpers.
 */
#include "kitchen/line/dish_holder.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "kitchen/open_kitchen.h"
#include "kitchen/stations/station_effects.h"
#include "level/customers/customer_controller.h"

namespace zestova {

DishHolder::DishHolder(int dishKind, Image& dish) : dishKind_(dishKind), dish_(dish) {}

void DishHolder::AddTopping(std::string newCode, int itemID) {
  productCode = std::move(newCode);
  deliveryItemsContent.push_back(itemID);
  ShowDish();
}

void DishHolder::Wobble(const Punch& punch) const {
  punch.Play(dish_->Self());
}

// A refusal leaves delivered false, so the dish stays where it is. Once it is true, isEmpty() is
// false and no new base is put here until Clear().
bool DishHolder::HandTo(CustomerController& customer) {
  delivered = customer.ReceiveOrder(deliveryItemsContent);
  return delivered;
}

bool DishHolder::IsDoubleTap() {
  ClearDishTapsData();
  if (++dishTaps_ < 2) return false;
  dishTaps_ = 0;
  return true;
}

void DishHolder::ClearDishTapsData() {
  AfterRealSeconds(0.5f, [this] { dishTaps_ = 0; });
}

void DishHolder::FlyToBin(float seconds) {
  constexpr Vec2 kBinMouth{0, 0.35f};
  Fly(dish_->Self(), Kitchen().trashBin->GlobalPosition() + kBinMouth, seconds, 0.3f);
}

void DishHolder::DropInBin() {
  PlaySfx(*this, Sound::Trash);
  PunchScale(*Kitchen().trashBin, {0.12f, -0.15f}, 0.5f);
}

// The contents and flags go first, so that ShowDish draws an empty holder.
void DishHolder::Clear() {
  productCode.clear();
  deliveryItemsContent.clear();
  readyToServe = delivered = false;
  ShowDish();
  ReturnHome(dish_->Self());
}

DishHolder* FirstPlate(Run& run, int dishKind, const std::function<bool(const DishHolder&)>& test) {
  for (const Handle<DishHolder>& plate : run.Shared<OpenKitchen>().plates[dishKind]) {
    if (plate->Self().IsShown() && test(*plate)) return plate.Get();
  }
  return nullptr;
}

} // namespace zestova
