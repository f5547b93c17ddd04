/*
 * Runs the cooking stations of the drag kitchen: a pressed empty ware gets a raw item, which ages
 * with each frame and can be dropped into a bin. OnPress claims the ware and a slot of the level
 * together, and BurntDish gives both back, so a change to one needs its match in the other. The
 * bin uses the same distance test for its tint as for a drop.
 */
#include "kitchen/service/drag/cooking.h"

#include "data/audio/sfx_player.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/input/tap_area.h"
#include "level/level_state.h"

namespace zestova::drag {
namespace {

constexpr Color kCooked{0.32f, 0.32f, 0.32f, 1}, kBurned{0.1f, 0.1f, 0.1f, 1}, kBinNear{0.5f, 0.5f, 0.5f, 1};
constexpr int kWholeDishTopping = 3;
constexpr float kBinReach = 2;

Object& AddCopy(Object& parent, const ItemTemplate& original, std::string name) {
  Object& copy = parent.AddChild(std::move(name));
  copy.scale = Vec2(original.scale);
  copy.Add<Image>(original.sprite);
  return copy;
}

} // namespace

void CookingWareHandler::OnPress() {
  // Tests and claims the ware in one step, so a press on a filled one changes nothing.
  if (!std::exchange(isCookingWareEmpty, false)) return;
  Object& item = AddCopy(Self(), rawItem_, rawItem_.name + "(copy)");
  item.tag = tag::kIngredient;
  item.Add<TapArea>();
  const auto& timer = item.Add<IngredientsCookHandler>();
  item.Wake();
  // The dishID is 0 until OnCreated has read it from the name, so the slot is looked up only after
  // Wake.
  Take(SlotRecord(timer.dishID));
}

void IngredientsCookHandler::OnCreated() {
  // Skips the letters of "Dish". "Dish3(copy)" leaves "3(copy)", of which stoi reads the 3 and
  // ignores the rest. It throws if no number stands there.
  constexpr std::size_t kNumberStart = 4;
  dishID = std::stoi(Self().name.substr(kNumberStart));
}

void IngredientsCookHandler::OnFrame() {
  // With the default times the item is cooked at 10 seconds and burned at 15, as burningTime
  // counts from the end of cooking.
  currentTimer_ += Time().delta;
  if (currentTimer_ >= cookingTime + burningTime && !isDishBurned) {
    isDishBurned = true;
    Self().Require<Image>().color = kBurned;
  } else if (currentTimer_ >= cookingTime && !isDishCooked) {
    isDishCooked = true;
    Self().Require<Image>().color = kCooked;
    // It settles into the ware. A step in depth would put it behind the ware's picture.
    Self().flourish.offset.y = -0.03f;
  }
}

void IngredientsCookHandler::BurntDish() {
  Free(SlotRecord(dishID));
  Self().GetInParents<CookingWareHandler>()->isCookingWareEmpty = true;
  Self().Destroy();
}

void IngredientsCookHandler::OnPickedUp() {
  // The bin heeds the ingredient that comes last in the tree.
  Self().Parent()->BringToFront();
}

// The first bin within reach takes the item. With none near, nothing happens here and DraggedItem
// puts the item back.
void IngredientsCookHandler::OnDropped() {
  for (TrashBinController* bin : Game().FindAll<TrashBinController>()) {
    if (!bin->IsNear(Self())) continue;
    bin->playSfx("effects/trash");
    return BurntDish();
  }
}

void DressingIngredientsHandler::OnPress() {
  // Turns off the picture alone, not the object, so the copy added below it can still show.
  if (factoryID_ == kWholeDishTopping) Self().Require<Image>().SetEnabled(false);
  AddCopy(Self(), ingredientsArray_.at(factoryID_ - 1), std::to_string(factoryID_));
}

bool TrashBinController::IsNear(const Object& object) const {
  return Length(object.GlobalPosition() - Self().GlobalPosition()) < kBinReach;
}

void TrashBinController::playSfx(std::string_view clip) {
  PlayUnlessBusy(Self(), clip);
}

void TrashBinController::OnFrame() {
  isCloseEnoughToTrashbin = false;
  for (const char* kind : {tag::kServingPlate, tag::kIngredient}) {
    // A kind with no objects leaves the answer as it was, so the plate decides while there are no
    // ingredients.
    if (const auto objects = Game().FindTagged(kind); !objects.empty())
      isCloseEnoughToTrashbin = IsNear(*objects.back());
  }
  Self().Require<Image>().color = isCloseEnoughToTrashbin ? kBinNear : kWhite;
}

} // namespace zestova::drag
