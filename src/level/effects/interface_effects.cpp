#include "level/effects/interface_effects.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/kit/kit.h"

#include <cmath>

namespace zestova {

void RaysAnimation::OnFrame() {
  const float turn = RotateSpeed * Time().realDelta;
  Self().rotation = std::fmod(Self().rotation + (isAntiClockWise ? turn : -turn), 360.f);
}

Image& AddRays(Object& parent, Vec2 at, float diameter) {
  Image& rays = AddImage(parent, "ui/rays", at, {diameter, diameter});
  rays.Self().Add<RaysAnimation>();
  return rays;
}

void ChalkFiller::OnEnabled() {
  Self().Require<Image>().SetFill(0);
}

void ChalkFiller::OnFrame() {
  Image& image = Self().Require<Image>();
  image.SetFill(image.FillAmount() + 0.125f);
}

Routine ShowParticlesOnLevels::Flip() {
  Image& image = Self().Require<Image>();
  for (const std::string& frame : particles_) {
    image.SetSprite(frame);
    co_await Seconds(0.05f);
  }
  Self().Hide();
}

} // namespace zestova
