#pragma once

#include "engine/core/game_time.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class Animation;
class Image;

// The small movements that keep the interface alive. They run on real time, because popups pause the game.

/// Turns its object for ever.
class RaysAnimation : public Component {
public:
  explicit RaysAnimation(float degreesPerSecond) : RotateSpeed(degreesPerSecond) {}

  float RotateSpeed;
  bool isAntiClockWise = false;

  void OnFrame() override;
};

/// Slowly turning rays, to put behind a prize.
Image& AddRays(Object& parent, Vec2 at, float diameter, float degreesPerSecond = 20);

/// The object floats up and down for as long as it is shown.
void Bob(Object& object, float height, float seconds, Clock clock = Clock::Real);
/// The object swells and shrinks gently for as long as it is shown.
void Breathe(Object& object);
/// The object springs up from nothing, that long after it is shown.
Animation& PopIn(Object& object, float delay);

/// For a ParticleStyle.
std::vector<std::string> ConfettiSprites();

} // namespace zestova
