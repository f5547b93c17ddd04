#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class DeliveryQueue;

/// What a source makes copies of.
struct ItemTemplate {
  std::string name, sprite;
  float scale = 1;
};

/// A touch source: a press puts one ingredient into the player's hand, to be dragged to the serving plate. Then the
/// source rests for a moment.
class IngredientsController : public Component {
public:
  static constexpr std::string_view kTag = "ingredient";

  /// `id` counts from 1.
  IngredientsController(std::vector<ItemTemplate> templates, int id, DeliveryQueue& queue);

  float delayTime = 1;
  bool canCreate = true;
  std::string itemPick = "effects/raw-tap";

  void OnCreated() override;
  void OnPress() override;
  void OnFrame() override;

private:
  void createIngredient();
  Routine reactivate();

  std::vector<ItemTemplate> ingredientsArray_;
  int factoryID_;
  Handle<DeliveryQueue> queue_;
};

/// The tally of what a drag kitchen's plate is made of. Nothing keeps it up to date: the delivery queue knows what
/// lies on the plate.
class ProductManager : public Component {
public:
  int totalIngredients = 0;
  std::vector<int> ingredientsIDs;
};

} // namespace zestova
