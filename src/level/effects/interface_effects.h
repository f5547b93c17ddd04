#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace zestova {

class Image;

/// Turns its object for ever. It runs on real time, because rays shine on popups that pause the game.
class RaysAnimation : public Component {
public:
  explicit RaysAnimation(float degreesPerSecond = 20) : RotateSpeed(degreesPerSecond) {}

  float RotateSpeed;
  bool isAntiClockWise = false;

  void OnFrame() override;
};

/// Slowly turning rays, to put behind a prize.
Image& AddRays(Object& parent, Vec2 at, float diameter);

/// Draws its object's image in, over the eight frames after it is shown.
class ChalkFiller : public Component {
public:
  void OnEnabled() override;
  void OnFrame() override;
};

/// A flip-book on its object's image: plays once each time it is shown, then hides the object.
class ShowParticlesOnLevels : public Component {
public:
  explicit ShowParticlesOnLevels(std::vector<std::string> sprites) : particles_(std::move(sprites)) {}

  void OnEnabled() override { Start(Flip()); }

private:
  Routine Flip();

  std::vector<std::string> particles_;
};

} // namespace zestova
