#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// Makes a buy button throb.
class BuyButtonAnimate : public Component {
public:
  void OnEnabled() override;
  void OnDisabled() override;

private:
  Routine Throb();

  Vec2 originalSize_{1, 1};
};

/// Makes a remove-ads button wobble, and hides it once the ads are gone.
class removeAdsHideShowScript : public Component {
public:
  void OnFrame() override;
};

} // namespace zestova
