/*
 * One component alternates its scale in an endless routine; the other punches its scale and reads
 * the save every frame.
 */
#include "services/store/buy_button_effects.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"

namespace zestova {

namespace {
constexpr float kBeatSeconds = 0.35f;
constexpr float kShrink = 1.1f;
constexpr Vec2 kWobble{0.3f, 0.3f};
constexpr float kWobbleSeconds = 1.5f;
} // namespace

void BuyButtonAnimate::OnEnabled() {
  originalSize_ = Self().scale;
  Start(Throb());
}

void BuyButtonAnimate::OnDisabled() {
  // Disabling can land mid-throb, and the next OnEnabled takes the current scale as the original.
  Self().scale = originalSize_;
}

Routine BuyButtonAnimate::Throb() {
  for (bool small = true;; small = !small) {
    ScaleTo(Self(), small ? originalSize_ / kShrink : originalSize_, kBeatSeconds, Ease::InOut);
    co_await Seconds(kBeatSeconds);
  }
}

void removeAdsHideShowScript::OnFrame() {
  PunchScale(Self(), kWobble, kWobbleSeconds);
  if (Prefs().Flag(SharedPreferences::RemoveAds)) Self().Hide();
}

} // namespace zestova
