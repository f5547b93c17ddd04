#include "level/boosters/radial_timer.h"

#include "engine/draw/image.h"
#include "engine/scene/run.h"

namespace zestova {

RadialTimer::RadialTimer(Image& ring, Object& outline, float seconds)
    : ring_(ring), outline_(outline), seconds_(seconds) {}

void RadialTimer::OnEnabled() {
  ring_->SetFill(0);
}

void RadialTimer::OnFrame() {
  ShowRing(ring_->FillAmount() < 1);
  ring_->SetFill(ring_->FillAmount() + Time().delta / seconds_);
}

void RadialTimer::ShowRing(bool shown) {
  // The canvas may go before this component does when the screen is left.
  if (!ring_ || !outline_) return;
  ring_->Self().Show(shown);
  outline_->Show(shown);
}

} // namespace zestova
