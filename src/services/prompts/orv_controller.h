#pragma once

#include "engine/scene/component.h"

namespace zestova {

/// A run-long service that counts level ends itself and opens the two prompts in turn. It is there for screens that
/// keep no count of their own; the level has one and does not use it.
class OrvController : public Component {
public:
  void DoGameoverOrv();
  void RemoveAds();
  void RewardedRateUs();

  void OnStarted() override;

private:
  Handle<Object> rateUsPopUp_, removeAdsPopUp_;
  int rateCounter_ = 0, adsCounter_ = 0;
  int rateCounterCompareable_ = 0, adsCounterCompareable_ = 0;
  bool alreadyShownRate_ = false;
};

} // namespace zestova
