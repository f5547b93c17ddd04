#pragma once

#include "engine/core/geometry.h"

#include <vector>

namespace zestova {

class DrawList;
class Object;
class Run;
class TapArea;

/// A shown object as the player sees it.
struct Placed {
  Object* object;
  Transform toWindow;
  Rect clip;
  float alpha;
  int layer;
  float depth;
  int order;
  bool takesTaps;
};

/// The shown objects back to front: by layer, then depth, then tree order. Drawing and picking share it,
/// so a tap always goes to what is seen on top. It is valid until the tree next changes.
class Stage {
public:
  void Arrange(const Run& run);
  const std::vector<Placed>& BackToFront() const { return placed_; }

  void Draw(const Run& run, DrawList& list) const;
  /// The tap area that a press at that window pixel would reach, if any.
  TapArea* Pick(Vec2 pixel) const;

private:
  void Add(Object& object, const Placed& parent);

  std::vector<Placed> placed_;
};

} // namespace zestova
