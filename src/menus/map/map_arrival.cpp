/*
 * Brings the map up to date when the player arrives: the timed offer, music, saved flags,
 * restaurants, at most one popup and the achievement badge. OnStarted sets the order; ArriveAtMap
 * comes before the restaurants, the slider and the popup are handled, because those steps read the
 * shared Selection.
 */
#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "level/boosters/booster_stock.h"
#include "level/level_state.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/challenges/daily_challenge_system.h"
#include "menus/map/res_scene_controler.h"
#include "menus/map/select_world_control.h"
#include "menus/map/world_screen_shifter.h"
#include "services/ads/ads_handler.h"
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"
#include "services/offers/count_down_timer.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr float kOfferSeconds = 3600;

// FirstTimeOnLevelScreen counts the other way round from the rest: while it is unset, a hint is
// due.
bool IsAHintDue(const SaveStore& prefs) {
  return !prefs.Flag(keys::FirstTimeOnLevelScreen) || prefs.Flag(keys::canShowLifeTutorial) ||
         prefs.Flag(keys::CanShowFirstMedalMissingTutorial) || prefs.Flag(keys::canShowMedalTutorial);
}

} // namespace

void ResSceneControler::OnCreated() {
  Time().scale = 1;
  Game().SetInstance(*this);
}

// After the screen's loading overlay has asked for the banner as it showed.
void ResSceneControler::OnStarted() {
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  if (Instance<GameTimeManager>()->testing) Instance<DailyChallengeSystem>()->AddUnlimitedLife(1);
  StartTimedOffer();
  PlayMusic(Game(), Sound::MainMenu);
  ResetAllBoosters(Prefs());
  Prefs().SetFlag(keys::isTimerStopped, false);
  Prefs().SetFlag(keys::FirstTimePlay, false);
  rATV_ = Prefs().Flag(keys::RecipeAwailableToView);
  Prefs().Add(keys::SOcounter, 1);
  Shared<Selection>().ArriveAtMap(Prefs());
  if (Prefs().GetInt(keys::MiniGameLevelProgress) == 0) Prefs().SetInt(keys::MiniGameLevelProgress, 1);
  OpenRestaurants();
  Instance<WorldScreenShifter>()->SetSliderPosition(Shared<Selection>().lURIndex);
  ShowArrivalPopup();
  Start(ShowAchievementIndication());
}

void ResSceneControler::StartTimedOffer() {
  if (Prefs().Flag(keys::SpecialOffer1Purchased)) return;
  if (Prefs().Flag(keys::CanStartSOcountdown)) {
    Log("new seting");
    Prefs().SetFloat(keys::SOcountdown, kOfferSeconds);
    Prefs().SetFlag(keys::CanStartSOcountdown, false);
  }
  float left = Prefs().GetFloat(keys::SOcountdown);
  // Exactly 3600 is the untouched start value, and then time away does not count. Otherwise 1500
  // left and 600 seconds away give 900, while 2000 seconds away give -500, so no button appears.
  if (left != kOfferSeconds) left -= SecondsSince(Prefs(), keys::ExitTimeCountDown, Game().clock.Now());
  if (left <= 0) return;
  parts.EObtn->Show();
  parts.offerCountdown->StartGame(left);
}

void ResSceneControler::OpenRestaurants() {
  const Selection& selection = Shared<Selection>();
  const auto& order = GameData::restaurantUnlockOrder;
  // With lURIndex 2 the restaurants order[0] to order[2] are unlocked and order[3] is marked as
  // the next. The table holds restaurant numbers, so a position must not be used as one.
  for (int position = 0; position <= selection.lURIndex; ++position) SetResturant(order[position]);
  SetResKeyIndicator(selection.lUR);
  // After the last campaign restaurant there is no next one, and the check keeps the index within
  // the campaign.
  if (const int next = selection.lURIndex + 1; next < kCampaignRestaurants) {
    parts.restaurants[order[next]]->EnableNewResIndicator();
  }
}

void ResSceneControler::SetResturant(int resNum) {
  parts.restaurants[resNum]->UnlockIt();
}

void ResSceneControler::SetResKeyIndicator(int resNum) {
  const int levels = LevelCountOf(resNum);
  int currentsMadels = 0;
  for (int level = 0; level < levels; ++level) currentsMadels += HasLevelKey(Prefs(), GlobalLevelIndex(resNum, level));
  parts.restaurants[resNum]->ShowKeys(currentsMadels, levels);
}

void ResSceneControler::ShowArrivalPopup() {
  // The request is cleared on reading, even if the kitchen is already fully upgraded; the other
  // branches then get their turn.
  const bool upgradesAskedFor = std::exchange(Shared<LevelState>().OpenKitchenUpgrade, false);
  if (upgradesAskedFor && !Prefs().Flag(Key(keys::IsKitchenFullyUpgraded, Shared<Selection>().resID))) {
    Log("kitchen upgrade popup showing Here.");
    parts.upgradeKitchenPopup->Show();
  } else if (Prefs().Flag(keys::NewResUnlocked)) {
    parts.madelInfoPopup->Show();
  } else if (Prefs().Flag(keys::HasGameEnded) && !Prefs().Flag(keys::EndGamePopupDisplayed)) {
    Game().Spawn("CongratsPopup");
    Log("Congratz! you finished the game.");
  } else {
    // The return below leaves canShowSpecialOffer as it is: the three popups above switch it off,
    // the returner reward does not.
    if (!Prefs().Flag(keys::FromMainMenu) && !IsAHintDue(Prefs())) ReturnerRewardShow();
    return;
  }
  Prefs().SetFlag(keys::canShowSpecialOffer, false);
}

void ResSceneControler::ReturnerRewardShow() {
  if (Prefs().Flag(keys::CanGiveReturnerReward)) parts.returnerRewardPopup->Show();
}

// Reads the count anew about once a second, so the badge follows rewards earned or collected while
// the map is open.
Routine ResSceneControler::ShowAchievementIndication() {
  Object& badge = *parts.AchievementIndication;
  for (;;) {
    badge.Show(Instance<AchievementManager>()->CollectableAchievements > 0);
    co_await Seconds(1);
    if (badge.IsShown()) PunchScale(badge, Vec2(0.3f), 1);
  }
}

} // namespace zestova
