/*
 * Adds decorative motion to objects: a component that turns its object a little each frame, and
 * looping or one-shot keyframe animations that start when the object is shown. Bob moves the
 * drawing offset, while Breathe and PopIn both write the scale.
 */
#include "engine/kit/ornaments.h"

#include "engine/kit/kit.h"
#include "engine/motion/animator.h"

#include <cmath>

namespace zestova {

void RaysAnimation::OnFrame() {
  const float turn = RotateSpeed * Time().realDelta;
  // The remainder keeps the angle between -360 and 360, so it does not lose precision however long
  // the rays turn.
  Self().rotation = std::fmod(Self().rotation + (isAntiClockWise ? turn : -turn), 360.f);
}

Image& AddRays(Object& parent, Vec2 at, float diameter, float degreesPerSecond) {
  Image& rays = AddImage(parent, "ui/rays", at, Vec2(diameter));
  rays.Self().Add<RaysAnimation>(degreesPerSecond);
  return rays;
}

void Bob(Object& object, float height, float seconds, Clock clock) {
  AnimateWhenShown(object, "Bob", clock)
      .Track(object, Property::OffsetY, {{0, 0}, {seconds / 2, height}, {seconds, 0}})
      .Loop();
}

void Breathe(Object& object) {
  AnimateWhenShown(object, "Breathe", Clock::Real)
      .Track(object, Property::Scale, {{0, 1}, {0.8f, 1.06f}, {1.6f, 1}})
      .Loop();
}

Animation& PopIn(Object& object, float delay) {
  return AnimateWhenShown(object, "PopIn", Clock::Real)
      .Track(object, Property::Scale, {{delay, 0}, {delay + 0.25f, 1, Ease::OutBack}});
}

std::vector<std::string> ConfettiSprites() {
  return {"ui/confetti-1", "ui/confetti-2", "ui/confetti-3"};
}

} // namespace zestova
