#pragma once

#include "engine/core/geometry.h"

namespace zestova {

class Object;

/// A wobble of an object's size. The default is none.
struct Punch {
  float amount = 0;
  float seconds = 2;

  void Play(Object& object) const;
};

/// Lifts a station's picture above the whole kitchen and sends it to a point of the world, shrinking to `scale`.
void Fly(Object& picture, Vec2 target, float seconds, float scale = 0.85f);
/// Ends a flight: the picture pops up on its station again.
void ReturnHome(Object& picture);
/// The squash with which a station answers a tap that did something.
void Nudge(Object& station);
/// Marks a place that an upgrade opens.
void AddPadlock(Object& place);
/// Fades a station that a later level opens, and hangs a padlock on it.
void ShowAsLocked(Object& station);

} // namespace zestova
