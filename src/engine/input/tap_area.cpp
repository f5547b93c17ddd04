/*
 * Finds the rectangle in which an object takes taps: the one set on it, or else its bounds,
 * widened about their centre wherever they are smaller than a fingertip.
 */
#include "engine/input/tap_area.h"

#include "engine/draw/view.h"
#include "engine/scene/object.h"

namespace zestova {

Rect TapArea::Area() const {
  constexpr float kFingertipInArtPixels = 100;
  if (area) return *area;
  const Rect bounds = Self().Bounds();
  return bounds.Union(Rect::Around(bounds.Centre(), Vec2(kFingertipInArtPixels * UnitsPerArtPixel(Self().InSpace()))));
}

} // namespace zestova
