/*
 * Moves, scales, fades and shakes objects over time. The free functions take the object's present
 * value as the start, or zero for a punch, and hand a tween to the list of the object's run. Step
 * then advances each tween by its own clock, writes the value to the object and drops the tweens
 * that are over.
 */
#include "engine/motion/tweens.h"

#include "engine/scene/run.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zestova {

namespace {

using Kind = Tweens::Kind;

// Holds only while the punch kinds stand last in Kind.
bool IsPunch(Kind kind) {
  return kind >= Kind::PunchScale;
}

float Wobble(float fraction) {
  constexpr float kPeriod = 0.3f;
  // The cut to 0 at the end lets a punch finish exactly at rest, since the decay alone leaves a
  // small remainder.
  return fraction >= 1 ? 0 : std::exp2(-10 * fraction) * std::sin(fraction * 2 * std::numbers::pi_v<float> / kPeriod);
}

void Pose(const Tweens::Tween& tween, float fraction) {
  Object& object = *tween.object;
  const float share = IsPunch(tween.kind) ? Wobble(fraction) : Eased(tween.ease, fraction);
  // A punch starts from zero, so this is its amount times the wobble, which may be negative.
  const Vec2 value = tween.from * (1 - share) + tween.to * share;
  switch (tween.kind) {
  case Kind::Move: object.SetGlobalPosition(value); break;
  case Kind::Scale: object.scale = value; break;
  case Kind::Fade: object.alpha = value.x; break;
  case Kind::PunchScale: object.flourish.punchScale = value; break;
  case Kind::PunchPosition: object.flourish.punchOffset = value; break;
  case Kind::PunchRotation: object.flourish.punchRotation = value.x; break;
  }
}

void Begin(Object& object, Kind kind, Vec2 from, Vec2 to, float seconds, Ease ease, Clock clock) {
  object.Game().Tweens().Begin({object, kind, from, to, seconds, ease, clock});
}

} // namespace

void MoveTo(Object& object, Vec2 target, float seconds, Ease ease, Clock clock) {
  Begin(object, Kind::Move, object.GlobalPosition(), target, seconds, ease, clock);
}

void ScaleTo(Object& object, Vec2 scale, float seconds, Ease ease, Clock clock) {
  Begin(object, Kind::Scale, object.scale, scale, seconds, ease, clock);
}

void FadeTo(Object& object, float alpha, float seconds, Ease ease, Clock clock) {
  Begin(object, Kind::Fade, Vec2(object.alpha), Vec2(alpha), seconds, ease, clock);
}

void PunchScale(Object& object, Vec2 amount, float seconds, Clock clock) {
  Begin(object, Kind::PunchScale, {}, amount, seconds, Ease::Linear, clock);
}

void PunchPosition(Object& object, Vec2 amount, float seconds, Clock clock) {
  Begin(object, Kind::PunchPosition, {}, amount, seconds, Ease::Linear, clock);
}

void PunchRotation(Object& object, float degrees, float seconds, Clock clock) {
  Begin(object, Kind::PunchRotation, {}, Vec2(degrees), seconds, Ease::Linear, clock);
}

void Tweens::Begin(Tween tween) {
  if (!tween.object) return;
  const auto rival = std::ranges::find_if(
      running_, [&](const Tween& other) { return other.kind == tween.kind && other.object == tween.object; });
  if (rival != running_.end()) {
    // The running punch goes on; a second one would write the same field.
    if (IsPunch(tween.kind)) return;
    running_.erase(rival);
  }
  // Posed at its end at once, which also keeps Step from dividing by zero.
  if (tween.seconds <= 0) {
    Pose(tween, 1);
  } else {
    running_.push_back(std::move(tween));
  }
}

void Tweens::Step(const GameTime& time) {
  for (Tween& tween : running_) {
    if (tween.object && tween.object->IsShown()) {
      tween.elapsed += time.Delta(tween.clock);
      // The last step may pass 1: Eased clamps it and Wobble gives 0, so the end value is exact.
      Pose(tween, tween.elapsed / tween.seconds);
    } else {
      // A hidden object keeps a half-done move, scale or fade, but a punch is put back to rest.
      if (tween.object && IsPunch(tween.kind)) Pose(tween, 1);
      // Marks the tween as over for the sweep below, which waits until the loop has left the
      // vector.
      tween.elapsed = tween.seconds;
    }
  }
  std::erase_if(running_, [](const Tween& tween) { return tween.elapsed >= tween.seconds; });
}

} // namespace zestova
