/*
 * Keeps the current challenge day, its end and its list in step with the save. Init waits until
 * challenges are unlocked and no time check is running, starts the next day if the stored end has
 * passed, and has SetChallenge build activeChal and announce it. Targets are rolled in
 * StartNextDay and only read afterwards, so building the list again does not change them. Counters
 * go back to zero both when a day starts and when a challenge is accepted.
 */
#include "menus/challenges/daily_challenge_system.h"

#include "data/campaign/progression.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "menus/achievements/achievement_table.h"
#include "menus/challenges/challenge_table.h"
#include "services/clock/dates.h"
#include "services/clock/game_time_manager.h"
#include "services/lives/init_script.h"
#include "services/notifications/my_local_notifications.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr int kNoTarget = -1;
constexpr int kFewestKeys = 5, kFewestLevels = 8, kFewestLevelsInARow = 4;
constexpr std::array<std::string_view, 3> kNotifMessage{
    "🍔 Accept your CHALLENGES And prove yourself a Real Chef👨🍳.\nStart Playing the game and Enjoy Unique Prizes.",
    "New CHALLENGE Available😍.\nLet’s Compete and Win Exciting new REWARDS🎁.",
    "Dealing with New CHALLENGES 👩🍳 makes it fun to play.\nLet’s start playing the game for some REAL "
    "FUN🤩."};

/// A rolled target, cut down to what is left to do.
int Within(int left, int fewest, int rolled) {
  // With 20 left, a fewest of 8 and a roll of 25, the target is 20. With 6 left it is kNoTarget,
  // and SetChallenge then leaves the challenge out.
  return left < fewest ? kNoTarget : std::min(left, rolled);
}

int RollTarget(const ChallengePlan& plan, const SaveStore& prefs, Random& random) {
  const int rolled = random.Range(plan.least, plan.most + 1);
  switch (plan.type) {
  case kWinLevels:
    return Within(kCampaignLevels - prefs.GetInt(keys::HighestLevelUnlocked),
                  plan.day == kWinsInARowDay ? kFewestLevelsInARow : kFewestLevels, rolled);
  case kCollectKeys: return Within(kCampaignLevels - prefs.GetInt(keys::Keys), kFewestKeys, rolled);
  // The roll is also the fewest, so it is never cut down: a roll of 3 with 2 tiers left gives no
  // target, not 2.
  case kCollectAchievements: return Within(AchievementTiersLeft(prefs), rolled, rolled);
  case kUpgradeKitchen: {
    const int latest = LatestUnlockedRestaurant(prefs);
    // This target names a restaurant, not an amount, and ignores the roll. The 1 is added because
    // position 0 would otherwise look like no target; GetProgressAmount takes it off again.
    return prefs.Flag(Key(keys::IsKitchenFullyUpgraded, latest)) ? kNoTarget : PositionInPlayOrder(latest) + 1;
  }
  default: return rolled;
  }
}

} // namespace

bool AreChallengesUnlocked(const SaveStore& prefs) {
  return prefs.GetInt(keys::HighestLevelUnlocked) > 4;
}

void DailyChallengeSystem::OnStarted() {
  Start(SetUpFirstDay());
}

Routine DailyChallengeSystem::SetUpFirstDay() {
  co_await Init();
  // Init returns without a list when the time is not trusted. It sets challengesAwailable only
  // after passing that check, so the loop ends with the first successful run.
  while (!challengesAwailable) {
    co_await Until([&] { return Instance<GameTimeManager>()->isTimeOk; });
    co_await Init();
  }
}

Routine DailyChallengeSystem::Init() {
  co_await Until([&] { return AreChallengesUnlocked(Prefs()) && !Instance<GameTimeManager>()->isCheckingTime; });
  Log("settingchalenge1");
  // The wait above ends when the check is over, whatever its result.
  if (!Instance<GameTimeManager>()->isTimeOk) co_return;

  challengesAwailable = true;
  chalDay = Prefs().GetInt(keys::C_DayCount);
  curChalEndDate = GetDate(Prefs(), keys::C_CurrrentEndDate);
  // A stored day with no challenges in the table is left at once, even if its end has not come.
  if (Game().clock.Now() > curChalEndDate || ChallengesOfDay(chalDay).empty()) StartNextDay();
  SetChallenge(chalDay);
}

int DailyChallengeSystem::UpdateChalDay(int challengeDay) {
  // The last day is followed by day 1, and so is any number outside the range, such as 0.
  return challengeDay >= 1 && challengeDay < kChallengeDays ? challengeDay + 1 : 1;
}

void DailyChallengeSystem::StartNextDay() {
  const DateTime now = Game().clock.Now();
  Log("Give the New challenge now! for current date: {}", ToIso(now));
  chalDay = UpdateChalDay(chalDay);
  Prefs().SetInt(keys::C_DayCount, chalDay);
  // The new end counts from now, not from the old end, so a long absence moves the challenges on
  // by one day only.
  curChalEndDate = now + std::chrono::hours(HoursOfChallengeDay(chalDay));
  Instance<MyLocalNotifications>()->SetIOSNotifForID(MyLocalNotifications::kChalNotifId, Rng().Pick(kNotifMessage),
                                                     curChalEndDate);
  SetDate(Prefs(), keys::C_CurrrentEndDate, curChalEndDate);

  // The flags are shared by all days, so every possible number is cleared, not just those that
  // today uses.
  for (int number = 0; number < kMostChallengesInADay; ++number) {
    Prefs().SetFlag(Key(keys::ChalRewardCollected, number), false);
  }
  Prefs().SetFlag(keys::C_IsStackWins, chalDay == kWinsInARowDay);
  for (const ChallengePlan& plan : ChallengesOfDay(chalDay)) {
    Prefs().SetFlag(Key(keys::ACAccepted, plan.type), false);
    ResetProgress(plan.type);
    // This rolls from the plans of chalDay, which must therefore be updated before the loop.
    GetSetNeededAmount(plan.type, false);
  }
}

void DailyChallengeSystem::SetChallenge(int chalCount) {
  activeChal.clear();
  const auto plans = ChallengesOfDay(chalCount);
  for (int number = 0; number < std::ssize(plans); ++number) {
    const ChallengePlan& plan = plans[number];
    const int target = GetSetNeededAmount(plan.type, true);
    if (target <= 0) continue;
    std::string text(plan.text);
    // Each plan's text must contain CAN: if find returned npos, replace would throw
    // std::out_of_range.
    text.replace(text.find("CAN"), 3, std::to_string(target));
    Log("AddingChalenge");
    // A kitchen's target is a position plus 1, while its progress is 0 or 1, so the amount needed
    // is 1.
    activeChal.push_back({plan.type, number, std::string(plan.title), std::move(text),
                          plan.type == kUpgradeKitchen ? 1 : target, HoursOfChallengeDay(chalCount)});
  }
  listChanged.Emit();
}

int DailyChallengeSystem::GetSetNeededAmount(int type, bool getData) {
  Log("Needed amount is: {}", getData ? GetNeededAmount(type) : type);
  if (getData) return GetNeededAmount(type);
  for (const ChallengePlan& plan : ChallengesOfDay(chalDay)) {
    if (plan.type == type) Prefs().SetInt(KindOfChallenge(type).targetKey, RollTarget(plan, Prefs(), Rng()));
  }
  return 0;
}

int DailyChallengeSystem::GetNeededAmount(int type) const {
  return Prefs().GetInt(KindOfChallenge(type).targetKey);
}

bool DailyChallengeSystem::IsAccepted(int type) const {
  return Prefs().Flag(Key(keys::ACAccepted, type));
}

void DailyChallengeSystem::Accept(int type) {
  Prefs().SetFlag(Key(keys::ACAccepted, type), true);
  ResetProgress(type);
}

void DailyChallengeSystem::ResetProgress(int type) {
  // The kitchen challenge has no counter to clear, as its progress is read from the restaurant's
  // own upgrade state.
  if (type != kUpgradeKitchen) Prefs().SetInt(KindOfChallenge(type).counter, 0);
}

int DailyChallengeSystem::GetProgressAmount(int type) const {
  if (!IsAccepted(type)) return 0;
  if (type != kUpgradeKitchen) return Prefs().GetInt(KindOfChallenge(type).counter);
  // The restaurant that the challenge names, even if another has opened since.
  const int position = std::clamp(GetNeededAmount(type) - 1, 0, kCampaignRestaurants - 1);
  return Prefs().GetInt(Key(keys::C_KFullyUpgrade, GameData::restaurantUnlockOrder[position])) == 1;
}

void DailyChallengeSystem::AddUnlimitedLife(double hours) {
  Instance<InitScript>()->AddUnlimitedLife(hours);
}

void RegisterDailyChallenges(Run& run) {
  run.AddService<DailyChallengeSystem>("DailyChallengeSystem");
}

} // namespace zestova
