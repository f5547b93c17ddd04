/*
 * Switches the achievements window between its two pages and manages the rows of the challenge
 * page. Rows are built from the list that DailyChallengeSystem holds, and their buttons call back
 * here to accept a challenge or to pay its reward. Both actions change the save first and refresh
 * the rows after, so that the rows can show the new state.
 */
#include "menus/challenges/daily_challenge_popup.h"

#include "data/audio/audio_controller.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/widgets/scroll_view.h"
#include "menus/challenges/challenge_config.h"
#include "menus/challenges/challenge_table.h"
#include "menus/challenges/reward_challenge_popup.h"

namespace zestova {

void DailyChallengePopup::OnCreated() {
  // A new day may begin while the window is open, and the old rows must not pay its rewards.
  Instance<DailyChallengeSystem>()->listChanged.Connect(*this, [this] {
    if (parts_.challengePage->IsShown()) SetCurrentDailyChallanges();
  });
}

void DailyChallengePopup::OnEnabled() {
  parts_.chalBtn->SetInteractable(AreChallengesUnlocked(Prefs()));
}

void DailyChallengePopup::OnDisabled() {
  // Without this check, ShowChallangePanel would dereference an empty handle.
  if (!parts_.challengePage) return;
  DestroyRows();
  ShowChallangePanel(false);
}

void DailyChallengePopup::ShowChallangePanel(bool show) {
  if (show == parts_.challengePage->IsShownItself()) return;
  parts_.achievementsPage->Show(!show);
  parts_.challengePage->Show(show);
  parts_.achievementsTab->picture->SetSprite(show ? "ui/tab-off" : "ui/tab-on");
  parts_.chalBtn->picture->SetSprite(show ? "ui/tab-on" : "ui/tab-off");
  if (show) SetCurrentDailyChallanges();
}

void DailyChallengePopup::DestroyRows() {
  // The list is emptied before the first row is destroyed, so nothing that runs during the
  // destruction can find a dying row in it.
  for (const auto& row : std::exchange(myChallanges_, {})) {
    if (row) row->Self().Destroy();
  }
}

void DailyChallengePopup::SetCurrentDailyChallanges() {
  DestroyRows();
  const DailyChallengeSystem& system = *Instance<DailyChallengeSystem>();
  const int day = system.chalDay;
  for (const DailyChallengeSystem::Challenges& challenge : system.activeChal) {
    const int type = challenge.PrefId, number = challenge.number;
    // The number is the place in the day's table, not in activeChal, which leaves out challenges
    // without a target. If number 0 was left out, the first row has number 1.
    ChallengeConfig& row = AddChallengeRow(*parts_.ChallengeScroll, challenge, ChallengesOfDay(day)[number].reward);
    // The buttons capture copies, because the challenge itself lives in activeChal, which is
    // cleared when the list is rebuilt.
    row.SetAcceptBtnAction([this, type] { SetChalAcceptStatus(type); });
    row.SetCollectBtnAction([this, day, number] { ShowRewardPopup(day, number); });
    row.Self().Wake();
    myChallanges_.push_back(row);
  }
  parts_.emptyNote->Show(myChallanges_.empty());
  parts_.cheer->Show(myChallanges_.size() == 1);
}

void DailyChallengePopup::RefreshRows() {
  for (const auto& row : myChallanges_) row->Refresh();
}

void DailyChallengePopup::SetChalAcceptStatus(int chalPrefNum) {
  Instance<DailyChallengeSystem>()->Accept(chalPrefNum);
  RefreshRows();
}

void DailyChallengePopup::ShowRewardPopup(int chalngDay, int chalNumber) {
  const std::string collected = Key(SharedPreferences::ChalRewardCollected, chalNumber);
  // A second press pays nothing. The flag belongs to the number alone, and StartNextDay clears it
  // for the next day.
  if (Prefs().Flag(collected)) return;
  PlaySfx(*this, Sound::KUSucess);
  parts_.rewardPopup->Self().Show();
  Log("Challenge day:- {} Challenge Number:- {}", chalngDay, chalNumber);
  parts_.rewardPopup->GetChalReward(chalngDay, chalNumber);
  Prefs().SetFlag(collected, true);
  RefreshRows();
}

} // namespace zestova
