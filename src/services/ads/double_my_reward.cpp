/*
 * Runs the popup that follows a paid video and offers a second, doubled one. AdsHandler spawns it
 * and fills it through SetDiscriptioTxt, and does so again after the second video while the popup
 * is still open. The two sides also share saved flags: CanShowDRpopup asks for the popup,
 * CanDoubleReward for the doubled pay.
 */
#include "services/ads/double_my_reward.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "services/ads/ads_handler.h"

namespace zestova {

namespace {
constexpr float kSecondsToAdmireDouble = 2;
/// How far from the middle two prizes stand.
constexpr float kPairSpread = 115;
} // namespace

void DoubleMyReward::OnEnabled() {
  // The offer is used up as soon as the popup appears; otherwise the second video would spawn
  // another popup on top of this one.
  Prefs().SetFlag(SharedPreferences::CanShowDRpopup, false);
}

void DoubleMyReward::SetDiscriptioTxt(std::string_view rewardType, int coin, int gem, int life) {
  parts_.coins.amount->Set(coin);
  parts_.gems.amount->Set(gem);
  parts_.lives.amount->Set(fmt::format("+{}", life));

  const bool both = rewardType == reward::kCoinsAndGems;
  // A pair stands at -115 and 115, a single prize in the middle. An unknown kind hides all three
  // prizes.
  parts_.coins.icon->Show(both || rewardType == reward::kCoins).position.x = both ? -kPairSpread : 0;
  parts_.gems.icon->Show(both || rewardType == reward::kGems).position.x = both ? kPairSpread : 0;
  parts_.lives.icon->Show(rewardType == reward::kLife);

  std::string prize;
  if (rewardType == reward::kCoins) {
    prize = fmt::format("{} Coins.", coin);
  } else if (rewardType == reward::kGems) {
    prize = fmt::format("{} Gem.", gem);
  } else if (rewardType == reward::kLife) {
    prize = fmt::format("{} Life.", life);
  } else if (both) {
    prize = fmt::format("{} Coins and {} Gems.", coin, gem);
  } else {
    Log("Not happening");
  }
  parts_.description->Set(fmt::format("Congrats! You got {}\nGet 2x more by watching a video Ad.", prize));
}

void DoubleMyReward::ShowVideoAd() {
  PlayClick(*this);
  // Must come before the request, which clears the flag again when no video is ready. The kind of
  // reward stays as stored for the first video.
  Prefs().SetFlag(SharedPreferences::CanDoubleReward, true);
  Instance<AdsHandler>()->ShowRewardedAds(WhileAlive([this] {
    parts_.doubleButton->SetInteractable(false);
    AfterRealSeconds(kSecondsToAdmireDouble, [this] { parts_.popup->CloseAndDestroy(); });
  }));
}

void DoubleMyReward::ClosePopup() {
  PlayClick(*this);
  parts_.popup->CloseAndDestroy();
}

} // namespace zestova
