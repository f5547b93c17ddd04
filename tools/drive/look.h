#pragma once

#include "engine/core/geometry.h"

#include <string>
#include <vector>

namespace zestova {

class Object;
class Run;

/// An object on the screen. It is valid until the next frame.
struct Sighting {
  Object* object;
  /// The part of it that is in view, in window pixels.
  Rect rect;
  std::string text;
  std::string sprite;
  /// The object that a tap at its centre would reach.
  Object* reached;

  /// That tap would work this object, or the button that it is part of.
  bool IsTappable() const;
};

/// Everything in view that shows a picture or a text or takes taps, back to front.
std::vector<Sighting> Look(Run& run);

} // namespace zestova
