/*
 * Keeps two running counts of level ends and compares them with two limits read from the save at
 * the start. DoGameoverOrv advances both, opens at most one new prompt and saves the counts.
 * Opening the ads prompt makes the rate prompt possible again, so the two take turns.
 */
#include "services/prompts/orv_controller.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "services/identity/links.h"
#include "services/purchases/iap_handler.h"

namespace zestova {

namespace {
constexpr int kFirstCount = 5;
}

void OrvController::OnStarted() {
  rateCounter_ = Prefs().GetInt(SharedPreferences::RateCounter);
  adsCounter_ = Prefs().GetInt(SharedPreferences::AdsCounter);
  rateCounterCompareable_ = Prefs().GetInt(SharedPreferences::ComparableRateCounter, kFirstCount);
  adsCounterCompareable_ = Prefs().GetInt(SharedPreferences::AdsCounterComp, kFirstCount);
  Log("SharedPreferences.CanRate :{}", Prefs().GetString(SharedPreferences::CanRate));
}

void OrvController::DoGameoverOrv() {
  // With any other text the counts stand still too.
  if (Prefs().GetString(SharedPreferences::CanRate) != "YES") return;
  ++rateCounterCompareable_;
  ++adsCounterCompareable_;
  if (rateCounterCompareable_ >= rateCounter_ && !alreadyShownRate_ && !Prefs().Flag(SharedPreferences::RateUs) &&
      HasStorePage(Game())) {
    rateUsPopUp_ = Game().Spawn("Orv_RatePopUp", Self());
    alreadyShownRate_ = true;
    rateCounter_ = 0;
  }
  // With an ads limit of 3, a count of 2 has just become 3 and opens the prompt, unless the rate
  // prompt is still there. The count then starts again from 0.
  if (adsCounterCompareable_ >= adsCounter_ && !Prefs().Flag(SharedPreferences::RemoveAds) && !rateUsPopUp_) {
    if (!removeAdsPopUp_) removeAdsPopUp_ = Game().Spawn("Orv_AdsPopUp", Self());
    adsCounterCompareable_ = 0;
    alreadyShownRate_ = false;
    --rateCounterCompareable_;
  }
  // A count equal to its limit is kept; one above it goes back to 0.
  if (rateCounterCompareable_ > rateCounter_) rateCounterCompareable_ = 0;
  if (adsCounterCompareable_ > adsCounter_) adsCounterCompareable_ = 0;
  Prefs().SetInt(SharedPreferences::ComparableRateCounter, rateCounterCompareable_);
  Prefs().SetInt(SharedPreferences::AdsCounterComp, adsCounterCompareable_);
}

void OrvController::RemoveAds() {
  Instance<IapHandler>()->BuyItems(product::kNoAds);
}

void OrvController::RewardedRateUs() {
  OpenStorePage(Game());
  Prefs().SetFlag(SharedPreferences::RateUs, true);
}

} // namespace zestova
