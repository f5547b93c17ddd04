#pragma once

#include "kitchen/service/drag/dragged_item.h"
#include "kitchen/service/drag/ingredients_controller.h"

namespace zestova::drag {

/// A ware that holds one item. A press on an empty one puts a raw item on.
class CookingWareHandler : public Station {
public:
  /// The item's name is "Dish" and the number of its ingredient source.
  explicit CookingWareHandler(ItemTemplate rawItem) : rawItem_(std::move(rawItem)) {}

  bool isCookingWareEmpty = true;

  void OnPress() override;

private:
  ItemTemplate rawItem_;
};

/// The timer of an item on a ware, which darkens as it cooks and burns. It can be dragged to the bin.
class IngredientsCookHandler : public DraggedItem {
public:
  float cookingTime = 10, burningTime = 5;
  int dishID = 0;
  bool isDishCooked = false, isDishBurned = false;

  /// Throws the item away, and frees its ware and its slot.
  void BurntDish();

  void OnCreated() override;
  void OnFrame() override;

private:
  void OnPickedUp() override;
  void OnDropped() override;

  float currentTimer_ = 0;
};

/// Lays a topping on its own object at each press. Topping 3 is a whole dish, which takes the place of the picture.
class DressingIngredientsHandler : public Component {
public:
  /// `id` counts from 1.
  DressingIngredientsHandler(std::vector<ItemTemplate> templates, int id)
      : ingredientsArray_(std::move(templates)), factoryID_(id) {}

  void OnPress() override;

private:
  std::vector<ItemTemplate> ingredientsArray_;
  int factoryID_;
};

/// Greys while something is near. Of the plates and then the ingredients, the last one decides.
class TrashBinController : public Component {
public:
  bool isCloseEnoughToTrashbin = false;

  bool IsNear(const Object& object) const;
  /// Does not cut short a clip that is playing.
  void playSfx(std::string_view clip);

  void OnFrame() override;
};

} // namespace zestova::drag
