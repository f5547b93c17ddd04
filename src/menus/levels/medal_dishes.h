#pragma once

#include "engine/scene/component.h"

#include <array>

namespace zestova {

class Image;

/// The level-start popup's three dishes, for one, two and three stars, and the key on the one that earns it.
class MedalDishes : public Component {
public:
  struct Parts {
    std::array<Handle<Image>, 3> cards, dishes;
    Handle<Object> medalIcon, rays;
  };
  Parts parts;

  /// Lays the restaurant's dishes out, without the key.
  void Serve(int restaurant);
  void PlaceKey(int requiredStars);
};

} // namespace zestova
