#pragma once

#include "engine/scene/component.h"

namespace zestova {

class Image;

/// A ring that fills once around a booster's button while its effect lasts. Enabling it starts it.
class RadialTimer : public Component {
public:
  RadialTimer(Image& ring, Object& outline, float seconds);

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override { ShowRing(false); }

private:
  void ShowRing(bool shown);

  Handle<Image> ring_;
  Handle<Object> outline_;
  float seconds_;
};

/// Around the candies and around the bought time.
using FreezeClock = RadialTimer;
using TimerClock = RadialTimer;

} // namespace zestova
