#pragma once

#include "engine/core/game_time.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/motion/ease.h"

#include <vector>

namespace zestova {

class Object;

// A new move, scaling or fade replaces the object's running one; over no time it happens at once.
// Hiding the object ends its tweens.

/// `target` is a point of the object's space, as GlobalPosition gives it.
void MoveTo(Object& object, Vec2 target, float seconds, Ease ease = Ease::Out, Clock clock = Clock::Game);
void ScaleTo(Object& object, Vec2 scale, float seconds, Ease ease = Ease::Out, Clock clock = Clock::Game);
void FadeTo(Object& object, float alpha, float seconds, Ease ease = Ease::Linear, Clock clock = Clock::Game);

// A punch is a wobble that dies away. One asked for while another runs on that property is dropped.

/// `amount` is a share of the resting scale.
void PunchScale(Object& object, Vec2 amount, float seconds, Clock clock = Clock::Game);
void PunchPosition(Object& object, Vec2 amount, float seconds, Clock clock = Clock::Game);
void PunchRotation(Object& object, float degrees, float seconds, Clock clock = Clock::Game);

/// The running tweens of a run. The functions above are the way in.
class Tweens {
public:
  enum class Kind { Move, Scale, Fade, PunchScale, PunchPosition, PunchRotation };
  struct Tween {
    Handle<Object> object;
    Kind kind;
    Vec2 from, to;
    float seconds;
    Ease ease;
    Clock clock;
    float elapsed = 0;
  };

  void Begin(Tween tween);
  void Step(const GameTime& time);

private:
  std::vector<Tween> running_;
};

} // namespace zestova
