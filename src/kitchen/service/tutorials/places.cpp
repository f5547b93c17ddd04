/*
 * Gives the canvas rectangles that the overlay tests taps against, lights up and keeps its panel
 * clear of. Objects may lie in world or canvas space, while seats and the dining row start from
 * fixed world rectangles.
 */
#include "kitchen/service/tutorials/places.h"

#include "engine/draw/image.h"
#include "engine/draw/view.h"
#include "engine/input/tap_area.h"
#include "engine/scene/run.h"
#include "level/seats.h"

namespace zestova {

namespace {

// The first corner has the larger y because art and frame count downwards, while a Rect's min is
// its lower corner.
constexpr Rect kAroundSeat{ArtStep(-315, 20), ArtStep(140, -350)};
constexpr Rect kDiningRow{FrameToWorld({-600, 466}), FrameToWorld({2520, 130})};

Rect WorldToCanvas(const Run& run, const Rect& rect) {
  return {run.View().WorldToCanvas(rect.min), run.View().WorldToCanvas(rect.max)};
}

} // namespace

Rect TapAreaOnCanvas(const Object& object) {
  const TapArea* taps = object.Get<TapArea>();
  // Without a tap area the canvas bounds are returned as they are, needing no conversion.
  if (!taps) return object.CanvasBounds();
  const Rect area = object.ToSpace()(taps->Area());
  return object.InSpace() == Space::World ? WorldToCanvas(object.Game(), area) : area;
}

Rect PictureOnCanvas(const Object& object) {
  Rect area = object.CanvasBounds();
  for (const Object* child : object.Children()) {
    // A child that is skipped takes its whole subtree with it. The object's own tap area does not
    // matter, as the test is on children alone.
    if (child->IsShownItself() && !child->Get<TapArea>()) area = area.Union(PictureOnCanvas(*child));
  }
  return area;
}

Rect SeatOnCanvas(const Run& run, int seat) {
  return WorldToCanvas(run, {kSeatPositions.at(seat) + kAroundSeat.min, kSeatPositions.at(seat) + kAroundSeat.max});
}

Rect DiningRowOnCanvas(const Run& run) {
  return WorldToCanvas(run, kDiningRow);
}

} // namespace zestova
