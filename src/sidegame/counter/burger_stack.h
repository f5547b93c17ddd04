#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {
class Image;
} // namespace zestova

namespace zestova::sidegame {

std::string IngredientSprite(int ingredient);
std::string SideFoodSprite(int sideFood);

/// Ten picture slots that show a burger from the bottom up: spread out on the order board, or piled on the plate.
class BurgerStack : public Component {
public:
  void ShowSpreadOut(const std::vector<int>& ingredients);
  /// Drops one more layer on the pile.
  void Place(int ingredient);
  void Clear();

private:
  Image& Slot(int index) const;

  int placed_ = 0;
  float height_ = 0;
};

BurgerStack& AddBurgerStack(Object& parent, std::string name, Vec2 at);
/// An empty picture that falls into place on "IgredientArrival" and vanishes on "New State".
Image& AddDroppingSlot(Object& parent, Vec2 at, float delay = 0);

} // namespace zestova::sidegame
