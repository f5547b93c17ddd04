/*
 * Decides which hint to show and when. On arrival GuideArrival picks at most one hint by its flags
 * in the save, then, except after the welcome, hands over to AnnounceNews, which waits for a
 * challenge or a reward worth pointing out. ShowLevelSelectTut makes a separate choice for the
 * level popup. Flags and done marks in the save keep a hint from coming back, and hints on the map
 * wait until no popup covers it.
 */
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/select_level_popup.h"
#include "menus/map/open_popups.h"
#include "menus/upgrades/kitchen_upgrade_items.h"

#include <algorithm>
#include <optional>

namespace zestova {
namespace {

namespace keys = SharedPreferences;
using namespace hint;

constexpr int kFirstLevelWithChallenges = 5;

// Pairs a level with the booster hint that belongs to it. The level has to match exactly, so the
// hint is passed over on the levels after it.
constexpr std::pair<int, Id> kBoosterHints[] = {{GameData::FirstBoosterUnlockLevel, kBurnProofBooster},
                                                {GameData::SecondBoosterUnlockLevel, kFastCookBooster},
                                                {GameData::ThirdBoosterUnlockLevel, kDoubleCreditBooster}};

// The order is a ranking: on a level with both "likes" and "coins" as targets, the coins hint
// comes first and the likes hint waits for a later call.
constexpr std::pair<std::string_view, Id> kTargetHints[] = {{"coins", kCoinsTarget}, {"nlc", kNoLostCustomerTarget},
                                                            {"likes", kLikesTarget}, {"trash", kTrashTarget},
                                                            {"burn", kBurnTarget},   {"dishes", kDishesTarget}};

// The first test that passes wins. Flags of the hints that lost are left as they are, so a missed
// key that gives way to the welcome is still told on a later arrival.
std::optional<Id> ArrivalHint(const SaveStore& prefs, bool upgradesShown) {
  if (!prefs.Flag(keys::FirstTimeOnLevelScreen) && prefs.Flag(keys::canShowWelcomeMessage)) return kWelcome;
  if (prefs.Flag(keys::CanShowFirstMedalMissingTutorial)) return kMissedKey;
  // The upgrade screen shows this one itself when it closes.
  if (prefs.Flag(keys::canShowLifeTutorial) && !upgradesShown) return kLosingALife;
  if (prefs.Flag(keys::canShowMedalTutorial) && !prefs.Flag(keys::TutLevelScreen[kNotEnoughKeys]))
    return kNotEnoughKeys;
  return std::nullopt;
}

} // namespace

void TutorialLevelScreen::OnStarted() {
  Start(GuideArrival());
}

bool TutorialLevelScreen::IsMapClear() const {
  return !IsBusy() && !IsAnyPopupOpen(Game().Canvas());
}

Routine TutorialLevelScreen::GuideArrival() {
  // Reads the flags and the upgrade screen's state only at the end of the frame, so that whatever
  // was opened earlier in it is counted.
  co_await EndOfFrame();
  const std::optional<Id> id = ArrivalHint(Prefs(), parts.KitchenUpgradeScreen->Self().IsShown());
  if (id) {
    // Switched off before the wait below. The hint's own flag changes only after it, so a player
    // who leaves in the meantime has not used up the hint.
    Prefs().SetFlag(keys::canShowSpecialOffer, false);
    // What these hints point at would lie beneath a popup of the arrival.
    if (!IsMapClear()) co_await Until([this] { return IsMapClear(); });
    // kNotEnoughKeys has no line here, because its flag is cleared when its OK is pressed.
    if (id == kWelcome) Prefs().SetFlag(keys::FirstTimeOnLevelScreen, true);
    if (id == kMissedKey) Prefs().SetFlag(keys::CanShowFirstMedalMissingTutorial, false);
    if (id == kLosingALife) Prefs().SetFlag(keys::canShowLifeTutorial, false);
    ShowThisTutorial(*id);
  }
  // The welcome leads on to the second level, and nothing should interrupt it.
  if (id == kWelcome) co_return;
  // Settled once per arrival: a challenge is announced only if no arrival hint was shown and the
  // saved level is at least 5. Rewards are watched for in either case.
  co_await AnnounceNews(!id && Prefs().GetInt(keys::HighestLevelUnlocked) >= kFirstLevelWithChallenges &&
                        Prefs().Flag(keys::CanShowChallengeTut, true));
}

Routine TutorialLevelScreen::AnnounceNews(bool challenge) {
  // Both conditions are asked again on each check, since the button may appear and achievements
  // may be earned while the routine waits. The references stay good across the waits because the
  // parameter lives in the coroutine's own frame.
  const auto challengeIsDue = [&] { return challenge && !IsDone(kChallenge) && parts.challengeBtn->IsShown(); };
  const auto rewardIsDue = [this] {
    return Instance<AchievementManager>()->CollectableAchievements > 0 && !IsDone(kAchievement);
  };
  // Has no end of its own. It goes quiet because a hint that is marked done is no longer due, and
  // a challenge goes before a reward when both are.
  for (;;) {
    co_await Until([&] { return (challengeIsDue() || rewardIsDue()) && IsMapClear(); });
    ShowThisTutorial(challengeIsDue() ? kChallenge : kAchievement);
  }
}

// Shows at most one hint per call, so the order of the tests is their ranking: free upgrade,
// booster, keys, then targets.
void TutorialLevelScreen::ShowLevelSelectTut() {
  if (!parts.mLevelPopup->Self().IsShown()) return;
  const int level = Shared<Selection>().levelNum;
  if (level == GameData::RunKitchenUpgradeTutorialAtLevel && !Prefs().Flag(keys::isUpgradeTutCompleted) &&
      !IsDone(kUpgradeButton)) {
    // A player who took every free upgrade alone has nothing left that the hints could give.
    if (const std::optional<int> item = FreeUpgrade()) {
      // Remembered for the later hints of the chain, which open this very item.
      freeItem_ = *item;
      return ShowThisTutorial(kUpgradeButton);
    }
    // Does not return, so a booster, key or target hint can still be shown in the same call.
    SkipUpgradeHints();
  }
  for (const auto& [unlockLevel, id] : kBoosterHints) {
    if (level == unlockLevel && !IsDone(id)) return ShowThisTutorial(id);
  }
  // The first flag is cleared only by the OK of the hint after this one. The second is set right
  // away, so a chain broken off halfway does not start again.
  if (Prefs().Flag(keys::MedalImportanceTut) && !Prefs().Flag("NoCallDubara")) {
    Prefs().SetFlag("NoCallDubara", true);
    return ShowThisTutorial(kKeysMatter);
  }
  // A target hint waits for a target area that has something to point at.
  if (!parts.mLevelPopup->ShowsTargets()) return;
  const std::vector<std::string>& targets = Shared<GameData>().TargetType;
  // Goes through the hint table and not the level's own list, so the table's ranking decides.
  for (const auto& [kind, id] : kTargetHints) {
    if (std::ranges::find(targets, kind) != targets.end() && !IsDone(id)) return ShowThisTutorial(id);
  }
}

} // namespace zestova
