#include "level/effects/interface_effects.h"

#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/kit/kit.h"

namespace zestova {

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
