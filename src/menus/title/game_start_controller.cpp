/*
 * Runs the title screen: the greeting when it opens, the upkeep of its buttons in each frame, and
 * the answers to presses. Its decisions rest on flags in the save, read when they are needed. The
 * layout must have filled parts before the screen starts, since OnStarted and OnFrame use the
 * handles without a test.
 */
#include "menus/title/game_start_controller.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/loading/loading_script.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/title/first_play.h"
#include "platform/platform.h"
#include "services/ads/ads_handler.h"
#include "services/clock/game_time_manager.h"
#include "services/identity/links.h"
#include "services/purchases/iap_handler.h"
#include "services/purchases/products.h"

namespace zestova {

void GameStartController::OnStarted() {
  Instance<AdsHandler>()->ToggleBannerVisibility(true);
  PlayMusic(Game(), Sound::MainMenu);
  Instance<GameTimeManager>()->CalculateDayForReward();
  if (Prefs().GetString(SharedPreferences::ShowPolicyPopup) == "YES" &&
      Prefs().Flag(SharedPreferences::PolicyPopupApear, true)) {
    parts.privacyPopup->Show();
  }
  Prefs().SetInt(SharedPreferences::latestUnlockedRestaurant, LatestUnlockedRestaurant(Prefs()));
  Prefs().SetInt(SharedPreferences::upgradeFrom, 0);
  Prefs().SetFlag("UGTutorialEnabled", false);

  if (Prefs().Flag(SharedPreferences::FirstTimePlay, true)) return;
  // The flag is read when the second is over, not when the screen opens, so a change in between
  // counts.
  After(1, [this] {
    if (Prefs().Flag(SharedPreferences::CanReciveDailyReward)) parts.dailyRewardPopup->Show();
  });
}

void GameStartController::OnFrame() {
  // Once the button is hidden, this test keeps the block from running, so a later change of the
  // flag does not bring it back.
  if (parts.RemoveAdsBtn->IsShown()) {
    parts.RemoveAdsBtn->Show(!Prefs().Flag(SharedPreferences::RemoveAds));
    PunchScale(*parts.RemoveAdsBtn, Vec2(0.3f), 1.5f);
  }
  PunchRotation(*parts.playBtnCenter, 90, 1);
}

void GameStartController::PlayGameButton(Object& btn) {
  PlaySfx(btn, Sound::PlaySound);
  PlayGame();
}

void GameStartController::PlayGame() {
  const bool tellStory = !Prefs().Flag(SharedPreferences::isStoryFinished) &&
                         Prefs().GetString(SharedPreferences::IsStoryEnabled, "NO") == "YES";
  // With no story to tell, a player without the DirectedGamePlay flag goes to the first level;
  // with it, the map opens. A story that is due comes before both.
  if (!tellStory && !Prefs().Flag(SharedPreferences::DirectedGamePlay)) return PrepareForFirtTime(Game());
  Prefs().SetFlag(SharedPreferences::FromMainMenu, true);
  OpenThroughLoading(Game(), tellStory ? kStoryScreen : kMapScreen);
}

void GameStartController::DailyRewardBtnPressed() {
  PlaySfx(parts.dailyRewardPopup->Show(), Sound::ButtonClick);
}

void GameStartController::OpenSettingPopup() {
  PlaySfx(parts.settings->Show(), Sound::ButtonClick);
}

void GameStartController::BuyNoAds(Object& btn) {
  Log("Buy Ads Btn clicked");
  PlaySfx(btn, Sound::ButtonClick);
  Instance<IapHandler>()->BuyItems(product::kNoAds);
}

void GameStartController::LikeBtnPressed() {
  OpenLink(Game(), Shared<Platform>().config.socialPageUrl);
}

void GameStartController::CloseFBPopup() {
  PlayClick(*parts.fbStartPopup);
  Start(HideFBPopup());
}

Routine GameStartController::HideFBPopup() {
  // Waits for the popup to close, as hiding the object first would cut that short.
  co_await parts.fbStartPopup->Close();
  parts.fbStartPopup->Self().Hide();
  Prefs().SetFlag(SharedPreferences::FBStartPopup, false);
}

void GameStartController::ResetGameData() {
  Prefs().DeleteAll();
}

void GameStartController::UnlockRestaurantsNow() {
  // The qualifier picks the free function; without it the name would find this method, which takes
  // no argument.
  zestova::UnlockRestaurantsNow(Prefs());
}

} // namespace zestova
