#pragma once

#include <string_view>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"

namespace zestova {

class Object;
class Text;

enum class Prize { Gems, Boosters, Lives };

/// A card that shows one thing that the player has just been given. It starts hidden.
struct PrizeCard {
  Handle<Object> root;
  Handle<Text> amount;

  /// Shows the card with that amount, and centres it with the other shown cards of its parent.
  void Show(std::string_view text) const;
};

/// Give the cards a parent of their own.
PrizeCard AddPrizeCard(Object& row, Prize prize);
/// Slowly turning rays of that size, and a burst of confetti whenever they are shown.
void AddCelebration(Object& parent, Vec2 at, float size);

} // namespace zestova
