#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"

namespace zestova {

class AdSlot;
class DoubleMyReward;

/// The values of "RewardType": what the next rewarded video pays.
namespace reward {
inline constexpr std::string_view kCoins = "coin", kGems = "gems", kLife = "addlife", kCoinsAndGems = "win";
}

/// The run-long ad service: interstitials at four placements, rewarded videos and the banner.
class AdsHandler : public Component {
public:
  AdsHandler();
  ~AdsHandler() override;

  void ShowAdsAtGameWin();
  void ShowAdsAtGameOver();
  void ShowAdsAtPause();
  /// Counts the close of a popup; every third shows an interstitial.
  void ShowPopupsAds();

  /// Pays by the stored "RewardType" when the video closes, just after `completion`. Wrap that in WhileAlive.
  void ShowRewardedAds(std::function<void()> completion = {});
  /// The same, storing `kind` first, and whether the popup that offers to double the reward follows.
  void ShowRewardedAdsFor(std::string_view kind, bool offerDouble, std::function<void()> completion = {});
  void CloseNoVideoPopup();

  void ToggleBannerVisibility(bool show);

  void OnCreated() override;
  void OnStarted() override;

private:
  void HandleSdkInitialization();
  void InitializeBannerAds();
  bool IsPlacementOn(std::string_view remoteSwitch) const;
  void RewardPlayer();

  std::unique_ptr<AdSlot> interstitial_, rewarded_;
  bool bannerExists_ = false, bannerShown_ = false;
  std::function<void()> rewardedCallBack_;
  Handle<Object> noAdsAwailable_;
  Handle<DoubleMyReward> doubleRewardPopup_;
};

} // namespace zestova
