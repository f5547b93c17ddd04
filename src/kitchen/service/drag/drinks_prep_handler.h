#pragma once

#include "kitchen/service/drag/dragged_item.h"

#include <array>
#include <string>

namespace zestova::drag {

/// A glass that fills by itself, is dragged to a customer, and then fills again.
class DrinksPrepHandler : public DraggedItem {
public:
  /// Five pictures of the pouring, then the full glass.
  using Sprites = std::array<std::string, 6>;

  explicit DrinksPrepHandler(Sprites sprites) : animationSprites_(std::move(sprites)) {}

  float prepTime = 5;
  bool isDrinkReady = false;

  void OnStarted() override;
  void OnFrame() override;

private:
  bool CanBeDragged() const override { return isDrinkReady; }
  void OnPickedUp() override;
  void OnDropped() override;

  void EmptyCup();
  Routine FillGlass();

  Sprites animationSprites_;
  std::string emptyCupSprite_, initialTag_;
  float currentTimer_ = 0;
};

} // namespace zestova::drag
