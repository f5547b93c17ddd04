/*
 * Carries a level from its closing bell to the popup as one chain of routines. The result is fixed
 * first, the win or loss branch then stores its part and dims the kitchen, and only after that the
 * popup is spawned and the prompts start. won_ is the state the steps share: it picks the branch,
 * the sound, the popup and the analytics result.
 */
#include "level/end/level_end.h"

#include "data/audio/audio_controller.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/particles.h"
#include "level/boosters/booster_stock.h"
#include "level/controller/main_game_controller.h"
#include "level/customers/customer_choice.h"
#include "level/end/end_prompts.h"
#include "level/end/level_result.h"
#include "level/hud/top_bar.h"
#include "level/targets.h"
#include "level/tutorial_state.h"
#include "level/tutorial_steps.h"
#include "services/analytics/track_analytics.h"
#include "services/lives/init_script.h"

#include <cmath>

namespace zestova {

namespace {

namespace keys = SharedPreferences;

constexpr float kConfettiSeconds = 5;

} // namespace

Routine LevelEnd::processGameFinish() {
  // Worked out once, before the first wait, so the popup and the stored result cannot disagree.
  won_ = isTargetAchieved(Game()) && !parts_.controller->dontShowMessageAgain;
  parts_.shield->Show();
  Prefs().SetFlag(keys::isgameOver, true);
  DealWithCustomers();
  PlayInPlaceOfMusic(Sound::TimeEndBell);
  SendLevelFinishEvent(false);

  if (won_) {
    co_await Win();
  } else {
    co_await Lose();
  }
  PlayInPlaceOfMusic(won_ ? Sound::GameWin : Sound::GameLose);
  const Object& popup = Game().Spawn(won_ ? "GameWinPopup" : "EndGamePopup");
  // The confetti falls over this popup, and behind any that opens later.
  parts_.AnimSnow->Self().position.z = popup.position.z - 2;

  Prefs().Add(keys::AC_ErndCoins, Shared<LevelState>().moneyMade);
  Prefs().Add(keys::AC_ErndTip, Shared<LevelState>().tipEarned);
  Start(DoOrvStuffAndAds(Game(), parts_.controller->hULNum, parts_.controller->currentLevelNum, won_));
  // Comes after Win(), whose StoreEarnings still reads the selected boosters from the save.
  ResetAllBoosters(Prefs());
}

Routine LevelEnd::Win() {
  const MainGameController& level = *parts_.controller;
  LevelResult result(Game(), level);
  LogError("Game Win Sfx goes HEre");
  // Runs before the score is calculated and may double totalMoneyMade in place.
  result.StoreEarnings();
  // In the same frame as the coins, so that a game closed under the confetti keeps the whole win.
  result.StoreProgress(result.GetCalculatedScore());
  Prefs().SetInt(keys::LastWonLevel, level.currentLevelNum);
  parts_.AnimSnow->Self().Show();
  // The popup opens about 1.6 + 0.2 = 1.8 s into the win, so the confetti goes on for some 3 s
  // over it.
  After(kConfettiSeconds, [this] { parts_.AnimSnow->StopEmitting(); });
  co_await DimTheKitchen();

  ShowLevelCompletedTutorialMsg();
  co_await Seconds(0.2f);
  LogError("Game Win Sfx goes HEre again.");
}

Routine LevelEnd::Lose() {
  co_await DimTheKitchen();
  LogError("better luck next time :(");
  Instance<InitScript>()->SpendLife(1);
  LogError("Game loss Sfx goes HEre");
  // With the flag set, only wins in a row count: a loss takes the tally back to zero.
  if (Prefs().Flag(keys::C_IsStackWins)) Prefs().SetInt(keys::C_LevelWinCount, 0);
  Shared<LevelState>().totalMoneyMade = 0;
}

Routine LevelEnd::DimTheKitchen() {
  co_await Seconds(1.6f);
  // The bar keeps its last figures while it makes way for the popup.
  parts_.topBar->SetEnabled(false);
  FadeTo(parts_.topBar->Self(), 0, 0.2f);
  // The screen was built with alpha 0 and hidden, so it must be shown for the fade to be seen.
  // Neither fade is awaited.
  FadeTo(parts_.blackScreen->Show(), 1, 0.2f);
}

void LevelEnd::DealWithCustomers() {
  if (!CustomersInPlay(Game()).empty()) Prefs().SetFlag(keys::isPatienceFreezed, true);
}

void LevelEnd::ShowLevelCompletedTutorialMsg() {
  const MainGameController& level = *parts_.controller;
  if (level.selectdRes != GameData::FirstRestaurantIndex || level.currentResLevel != 0) return;
  Shared<TutorialState>().showThisTutorial.Emit(onboarding::kLevelComplete);
}

void LevelEnd::PlayInPlaceOfMusic(Sound sound) {
  StopMusic(Game());
  PlaySfx(*this, sound);
}

void LevelEnd::SendLevelFinishEvent(bool isQuiting) {
  const MainGameController& level = *parts_.controller;
  // Rounds to hundredths and then cuts the fraction: 59.996 gives 60, but 59.98 gives 59.
  const int seconds = int(std::round(Time().SinceScreenLoad() * 100) / 100);
  const char* result = isQuiting ? "leave" : won_ ? "win" : "lose";
  Instance<TrackAnalytics>()->TellvoAnalyticsLevelInfo(false, level.level_number, level.level_name, level.level_count,
                                                       "Normal", result, seconds);
}

} // namespace zestova
