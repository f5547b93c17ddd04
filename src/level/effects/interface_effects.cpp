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
  for (std::size_t frame = 0; frame < particles_.size(); ++frame) {
    if (frame > 0) co_await Seconds(0.05f);
    image.SetSprite(particles_[frame]);
  }
  // It is gone as soon as it reaches the last frame.
  Self().Hide();
}

} // namespace zestova
