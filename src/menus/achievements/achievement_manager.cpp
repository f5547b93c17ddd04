/*
 * Follows each achievement's saved counter through its tiers. CheckMyStatus waits for the next
 * target, marks the tier collectable, shows the banner and ends. Collect then pays the gems,
 * raises the saved level and starts a new watch if a tier remains. Both steps emit statusChanged
 * once the save is up to date.
 */
#include "menus/achievements/achievement_manager.h"

#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/kit/popup.h"
#include "level/controller/main_game_controller.h"
#include "menus/achievements/achievement_table.h"

#include <algorithm>

namespace zestova {
namespace {

namespace keys = SharedPreferences;

constexpr float kBannerSeconds = 2;

} // namespace

void AchievementManager::OnStarted() {
  Log("achievements length is : {}", kAchievementCount + 1);
  for (int id = 1; id <= kAchievementCount; ++id) Start(CheckMyStatus(id));
}

std::string_view AchievementManager::GetStringById(int achiv_ID) {
  return achiv_ID == 0 ? "" : AchievementById(achiv_ID).counter;
}

Routine AchievementManager::CheckMyStatus(int achivId) {
  // When Collect starts this watch, the wait lets it emit its own signal first, even if the next
  // target is already met.
  co_await EndOfFrame();
  const int tier = TiersCollected(Prefs(), achivId);
  Log("Achievement Level is: {}", tier);
  // Past the last tier there is no target to read, so the watch ends here.
  if (tier == kAchievementTiers) co_return;

  const Achievement& achievement = AchievementById(achivId);
  co_await Until([&] { return Prefs().GetInt(achievement.counter) >= achievement.targets[tier]; });
  // Tiers are counted from 0 in the table and from 1 in the mark: with one tier collected,
  // targets[1] is awaited and the mark is made with 2.
  Prefs().SetString(Key(keys::A_Collectable, achivId), Key("true", tier + 1));
  Log("reaching here");
  // This count is not saved. After a restart, a tier that was reached but not collected passes the
  // wait again and is counted anew.
  ++CollectableAchievements;
  ShowBanner(achivId);
  statusChanged.Emit(achivId);
}

void AchievementManager::ShowBanner(int achivId) {
  shownId_ = achivId;
  ShowBannerIn(KitchenIsInView() ? kitchenBanner : achivBaner);
  // Without this, the timer of an earlier banner would hide the new one too soon.
  Stop(banner_);
  banner_ = Start(HideBanner());
}

bool AchievementManager::KitchenIsInView() {
  return Instance<MainGameController>() && !IsAPanelShown(Game());
}

void AchievementManager::ShowBannerIn(const Banner& banner) {
  // Both are hidden first, so at most one shows. The text comes from shownId_, which lets
  // HideBanner move a banner without knowing its id.
  for (const Banner* each : {&achivBaner, &kitchenBanner}) each->root->Hide();
  banner.title->Set(AchievementById(shownId_).title);
  banner.icon->SetSprite(AchievementById(shownId_).icon);
  banner.root->Show();
}

Routine AchievementManager::HideBanner() {
  for (float shown = 0; shown < kBannerSeconds; shown += Time().realDelta) {
    // A popup that opens over the kitchen, such as the win popup after the last customer, sends the banner to its
    // place beside the buttons, which every popup leaves clear.
    if (kitchenBanner.root->IsShown() && !KitchenIsInView()) {
      ShowBannerIn(achivBaner);
      // The banner gets its full two seconds again in the new place. It does not move back if the
      // popup closes sooner.
      shown = 0;
    }
    co_await NextFrame();
  }
  for (const Banner* banner : {&achivBaner, &kitchenBanner}) banner->root->Hide();
}

bool AchievementManager::Collect(int achivId) {
  const int tier = TiersCollected(Prefs(), achivId);
  const std::string collectable = Key(keys::A_Collectable, achivId);
  Log("for Achievement id: {} Achievement levels is: {}{}", achivId, tier, Prefs().GetString(collectable));
  if (!IsCollectable(Prefs(), achivId)) return false;

  CollectableAchievements = std::max(CollectableAchievements - 1, 0);
  // Saved before the new watch starts, because CheckMyStatus reads its tier from here. With 2
  // collected, this stores 3 and pays gems[2].
  Prefs().SetInt(Key(keys::AchievementLevel, achivId), tier + 1);
  Prefs().Add(keys::diamondsCount, AchievementById(achivId).gems[tier]);
  if (tier + 1 == kAchievementTiers) {
    Prefs().SetString(collectable, "NO");
  } else {
    Log("Here ?? in achievements collect");
    Prefs().SetFlag(collectable, false);
    Start(CheckMyStatus(achivId));
  }
  Prefs().Add(keys::C_CollectAchiev, 1);
  statusChanged.Emit(achivId);
  return true;
}

} // namespace zestova
