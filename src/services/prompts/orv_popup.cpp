/*
 * Runs the rating prompt: the latest star count decides what the submit button says and where a
 * press leads. SetStars stores the count and redraws the prompt, and Submit and Decline read it
 * again at the press.
 */
#include "services/prompts/orv_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "services/ads/ads_handler.h"
#include "services/identity/links.h"

namespace zestova {

namespace {
constexpr int kFewestHappyStars = 3;
constexpr int kDefaultGift = 200;
} // namespace

void ORVPopup::OnEnabled() {
  isRewarded_ = Prefs().GetString(SharedPreferences::Rewarded_Rate_Ios) == "YES";
  parts.orvTxt->Set(isRewarded_ ? "To get 200 coins as a gift!" : "If you like our game!");
  // Starts with all five stars filled, so the first offer is the store page.
  SetStars(kStars);
}

bool ORVPopup::IsHappy() const {
  return starsAmount_ >= kFewestHappyStars;
}

void ORVPopup::SetStars(int starId) {
  starsAmount_ = starId;
  // Stars are numbered from 0 here: a choice of 2 fills 0 and 1, and the button then reads "Email
  // Us".
  for (int star = 0; star < kStars; ++star) parts.stars[star]->SetSprite(star < starId ? "ui/star" : "ui/star-empty");
  parts.submitBtn->label->Set(IsHappy() ? "Rate Us" : "Email Us");
  // A low rating needs a feedback link that can be opened; otherwise Submit is hidden.
  const bool canSubmit = IsHappy() || CanOpenLink(Prefs().GetString(SharedPreferences::EmailPageLink));
  const Object& submit = parts.submitBtn->Self().Show(canSubmit);
  // Opposite the other button, or alone in the middle.
  parts.laterBtn->Self().position.x = canSubmit ? -submit.position.x : 0;
}

void ORVPopup::Submit() {
  IsHappy() ? OnRateUsPressed() : EmailUs();
}

void ORVPopup::Decline() {
  IsHappy() ? LaterBtnClicked() : NoThanksClicked();
}

void ORVPopup::OnRateUsPressed() {
  // OrvController reads this flag and then offers no further rating.
  Prefs().SetFlag(SharedPreferences::RateUs, true);
  // The gift is the saved amount, or 200 when none is saved.
  if (isRewarded_)
    Prefs().Add(SharedPreferences::coinsCount, Prefs().GetInt(SharedPreferences::ORV_coins, kDefaultGift));
  OpenStorePage(Game());
  Close();
}

void ORVPopup::EmailUs() {
  OpenLink(Game(), Prefs().GetString(SharedPreferences::EmailPageLink));
}

void ORVPopup::LaterBtnClicked() {
  Instance<AdsHandler>()->ShowAdsAtGameWin();
  Close();
}

void ORVPopup::Close() {
  PlayClick(*this);
  parts.popup->CloseAndDestroy();
}

} // namespace zestova
