#pragma once

#include "engine/scene/component.h"
#include "sidegame/customer/character_changer.h"
#include "sidegame/play/play_state.h"

#include <array>

namespace zestova {
class Button;
} // namespace zestova

namespace zestova::sidegame {

class BurgerStack;

/// A button on the worktop.
struct FoodButton {
  Handle<Button> button;
  Handle<Object> arrow;
};

/// Everything between the wall and the player's edge of the worktop.
struct DinerCounter {
  Customer customer;
  Handle<Object> orderBoard, noBurgerNote;
  Handle<BurgerStack> MainMealOrder, DeliveryHolder;
  std::array<Handle<Image>, kSideFoods> SideFoodOrder, DeliverySideFoodHolder;
  Handle<Animator> plate, FoodDeliveryHolder, CorrectHolder;
  Handle<Image> resultMark;
  Handle<Object> tips;
  std::array<FoodButton, kIngredients> ingredients;
  std::array<FoodButton, kSideFoods> sideFoods;
};

/// The back of the room, which the menu screen shows as well.
void AddDinerWall(Object& parent);
/// The tubs past `unlockedIngredients` are shut.
DinerCounter AddDinerCounter(Object& parent, int unlockedIngredients);

} // namespace zestova::sidegame
