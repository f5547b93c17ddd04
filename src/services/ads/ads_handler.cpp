/*
 * Builds the two full-screen ad slots, starts the ad network, and decides when an interstitial, a
 * rewarded video or the banner may appear. OnCreated wires the slots, then OnStarted starts the
 * network, whose initialized signal sets up both slots and the banner. A rewarded video runs in
 * two halves: ShowRewardedAds keeps the completion and shows the ad, and RewardPlayer pays once
 * the slot reports it closed. What to pay travels between the halves in saved preferences, so
 * those must be stored before the video is asked for.
 */
#include "services/ads/ads_handler.h"

#include "data/audio/audio_controller.h"
#include "data/loading/loading_script.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "platform/platform.h"
#include "services/ads/ad_slot.h"
#include "services/ads/double_my_reward.h"
#include "services/ads/video_reward.h"
#include "services/lives/init_script.h"

namespace zestova {

namespace {
constexpr int kPopupClosesPerAd = 3;
constexpr Color kBannerColor = kCocoa;
} // namespace

AdsHandler::AdsHandler() = default;
AdsHandler::~AdsHandler() = default;

void AdsHandler::OnCreated() {
  const Config& config = Shared<Platform>().config;
  interstitial_ = std::make_unique<AdSlot>(*this, AdFormat::Interstitial, config.interstitialAdUnitId);
  rewarded_ = std::make_unique<AdSlot>(*this, AdFormat::Rewarded, config.rewardedAdUnitId);
  rewarded_->closed.Connect(*this, &AdsHandler::RewardPlayer);
  // Drops a pending doubling when the video fails to show. Left set, it would make the next
  // ordinary video pay 100 coins in place of 50.
  rewarded_->failedToShow.Connect(*this, [this] { Prefs().SetFlag(SharedPreferences::CanDoubleReward, false); });
  // The last run may have ended in the middle of a second video.
  Prefs().Delete(SharedPreferences::CanDoubleReward);
  Shared<LoadingHandOff>().overlayShown.Connect(*this, [this] { ToggleBannerVisibility(true); });
}

void AdsHandler::OnStarted() {
  Platform& platform = Shared<Platform>();
  // Connected before Initialize, so the signal is caught even if the network answers at once.
  platform.ads->initialized.Connect(*this, &AdsHandler::HandleSdkInitialization);
  platform.ads->Initialize(platform.config.adSdkKey);
}

void AdsHandler::HandleSdkInitialization() {
  Log("The ad network is initialised");
  interstitial_->Initialize();
  rewarded_->Initialize();
  InitializeBannerAds();
}

void AdsHandler::InitializeBannerAds() {
  // Marks the banner as existing on the first pass, so a repeated signal neither connects the
  // handlers twice nor creates a second banner.
  if (std::exchange(bannerExists_, true)) return;
  Platform& platform = Shared<Platform>();
  AdSignals& events = platform.ads->Events(AdFormat::Banner);
  events.loaded.Connect(*this, [](const AdEvent&) { Log("Banner ad loaded"); });
  events.clicked.Connect(*this, [](const AdEvent&) { Log("Banner ad clicked"); });
  events.loadFailed.Connect(
      *this, [](const AdEvent& event) { Log("Banner ad failed to load with error code: {}", event.error); });
  events.revenuePaid.Connect(
      *this, [&platform](const AdEvent& paid) { platform.analytics->ReportAdRevenue(AdFormat::Banner, paid); });
  platform.ads->CreateBanner(platform.config.bannerAdUnitId, kBannerColor);
  // The loading overlay may have asked for the banner before it existed; ToggleBannerVisibility
  // remembered that wish, and it is carried out here.
  if (bannerShown_) ToggleBannerVisibility(true);
}

void AdsHandler::ToggleBannerVisibility(bool show) {
  // A player who has removed ads can still have the banner hidden: just the request to show is
  // refused, and it leaves bannerShown_ as it was.
  if (show && Prefs().Flag(SharedPreferences::RemoveAds)) return;
  bannerShown_ = show;
  if (bannerExists_) Shared<Platform>().ads->ShowBanner(show);
}

bool AdsHandler::IsPlacementOn(std::string_view remoteSwitch) const {
  return Prefs().GetInt(remoteSwitch) == 1 && !Prefs().Flag(SharedPreferences::RemoveAds);
}

void AdsHandler::ShowAdsAtGameWin() {
  if (IsPlacementOn(SharedPreferences::CanShowGameWinAds)) interstitial_->Show("gameWin");
}

void AdsHandler::ShowAdsAtGameOver() {
  if (IsPlacementOn(SharedPreferences::CanShowGameLossAds)) interstitial_->Show("gameLose");
}

void AdsHandler::ShowAdsAtPause() {
  if (IsPlacementOn(SharedPreferences::CanShowPauseAds)) interstitial_->Show("pause");
}

void AdsHandler::ShowPopupsAds() {
  if (!IsPlacementOn(SharedPreferences::CanShowPopupAds)) return;
  // The count is saved, so it runs on from one session to the next. Closes 1 and 2 show nothing
  // and close 3 asks for an ad; closes while the placement is off are not counted.
  const int closes = Prefs().Add(SharedPreferences::PopupAdsSkipCount, 1);
  if (closes % kPopupClosesPerAd == 0) interstitial_->Show("popupOpenClose");
}

void AdsHandler::ShowRewardedAdsFor(std::string_view kind, bool offerDouble, std::function<void()> completion) {
  Prefs().SetFlag(SharedPreferences::CanShowDRpopup, offerDouble);
  Prefs().SetString(SharedPreferences::RewardType, kind);
  ShowRewardedAds(std::move(completion));
}

void AdsHandler::ShowRewardedAds(std::function<void()> completion) {
  // Replaces the completion of an earlier request, also with an empty one, so a stale callback
  // cannot run for this video.
  rewardedCallBack_ = std::move(completion);
  if (rewarded_->Show("default")) return;
  Prefs().SetFlag(SharedPreferences::CanDoubleReward, false);
  noAdsAwailable_ = Game().Spawn("NoAdsAwailable");
}

void AdsHandler::CloseNoVideoPopup() {
  if (noAdsAwailable_) noAdsAwailable_->Require<Popup>().CloseAndDestroy();
}

void AdsHandler::RewardPlayer() {
  // A copy, because the completion may ask for another video.
  if (const std::function<void()> completion = rewardedCallBack_) completion();
  PlaySfx(*this, Sound::RewardCollect);

  // The flag is read once and cleared at once, so a doubling covers a single video. With kind
  // "win" this pays 50 coins and 2 gems, or 100 and 4 when doubled.
  const VideoReward amounts = Prefs().Flag(SharedPreferences::CanDoubleReward) ? kDoubleVideoReward : kVideoReward;
  Prefs().SetFlag(SharedPreferences::CanDoubleReward, false);
  const std::string kind = Prefs().GetString(SharedPreferences::RewardType);
  const bool both = kind == reward::kCoinsAndGems;
  if (both || kind == reward::kCoins) Prefs().Add(SharedPreferences::coinsCount, amounts.coins);
  if (both || kind == reward::kGems) Prefs().Add(SharedPreferences::diamondsCount, amounts.gems);
  if (kind == reward::kLife) Instance<InitScript>()->AddLife(amounts.lives);

  if (Prefs().Flag(SharedPreferences::CanShowDRpopup)) {
    doubleRewardPopup_ = Game().Spawn("DoubleRewardPopup").Require<DoubleMyReward>();
  }
  // Stands outside the branch above because the second video spawns no new popup: the one still
  // open is refilled with the doubled amounts.
  if (doubleRewardPopup_) doubleRewardPopup_->SetDiscriptioTxt(kind, amounts.coins, amounts.gems, amounts.lives);
  Prefs().Add(SharedPreferences::C_WatchAd, 1);
}

} // namespace zestova
