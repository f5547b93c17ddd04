#pragma once

#include "engine/scene/component.h"

#include <array>
#include <vector>

namespace zestova::sidegame {

enum class Mood { Content, Nervous, Mad, Happy };

/// The joints and the changing features of the customer figure. Pairs hold the left one first.
struct Figure {
  using Pair = std::array<Handle<Object>, 2>;

  Handle<Object> root, head, backHair, steam;
  Pair shoulders, elbows, hands, fists, handShadows;
  Pair openEyes, closedEyes, madEyes, brows;
  /// By mood.
  std::array<Handle<Object>, 4> mouths, marks;

  void Wear(Mood mood, bool blinking = false) const;
};

/// Gives the figure's root an animator with all of the customer's states.
void AnimateFigure(const Figure& figure);

} // namespace zestova::sidegame
