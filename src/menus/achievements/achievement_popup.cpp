/*
 * Shows one row per achievement and keeps the rows in step with AchievementManager. OnCreated
 * builds them and connects to statusChanged, so the manager must exist by then; OnEnabled
 * refreshes them all. A press on a row goes to the manager, whose signal leads back to
 * SetAchievemntUI, so the press handler does not redraw anything itself. Collectable rows move to
 * the top.
 */
#include "menus/achievements/achievement_popup.h"

#include "data/audio/audio_controller.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "menus/achievements/achievement_manager.h"
#include "menus/achievements/achievement_table.h"
#include "menus/widgets/row_list.h"
#include "services/ads/ads_handler.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr std::array kTrophies{"rewards/trophy-bronze", "rewards/trophy-silver", "rewards/trophy-gold"};

} // namespace

void AchvmntConfig::SetTrophysAndStars(int achivLevel) const {
  // Level 0 has the empty trophy, and level 1 is the first entry of kTrophies. Level 2 thus gives
  // silver with the first two stars lit.
  trophyImg->SetSprite(achivLevel > 0 ? kTrophies.at(achivLevel - 1) : "rewards/trophy-empty");
  for (int star = 0; star < kAchievementTiers; ++star) stars[star]->Show(star < achivLevel);
}

void AchvmntConfig::SetBtnClickFunction(const Referable& owner, std::function<void()> action) const {
  // Dropping earlier actions keeps one press from running several of them.
  collectBtn->clicked.DisconnectAll();
  collectBtn->clicked.Connect(owner, std::move(action));
}

void watda::OnEnabled() {
  Self().Require<ScrollView>().SetOffset(0);
}

AchievementPopup::AchievementPopup(Popup& popup, ScrollView& list) : popup_(popup), list_(list) {}

void AchievementPopup::OnCreated() {
  Game().SetInstance(*this);
  for (int id = 1; id <= kAchievementCount; ++id) {
    // Rows are added in id order and stay so: the row of an id is at index id - 1. Their order on
    // screen is kept apart, in order_.
    achivements_.push_back(AddAchievementRow(*list_, id));
    achivements_.back().SetBtnClickFunction(*this, [this, id] { CollectBtnPressed(id); });
    order_.push_back(id);
  }
  // Connected after the loop, because the handler looks its row up in achivements_.
  Instance<AchievementManager>()->statusChanged.Connect(*this, &AchievementPopup::SetAchievemntUI);
}

void AchievementPopup::OnEnabled() {
  // Counters can grow without a signal, which comes only when a tier is reached or collected, so
  // progress is read afresh at each opening.
  for (int id = 1; id <= kAchievementCount; ++id) SetAchievemntUI(id);
}

int AchievementPopup::GetProgress(int achiv_ID) const {
  return Prefs().GetInt(AchievementManager::GetStringById(achiv_ID));
}

void AchievementPopup::SetPregress(int achiv_ID, int progress) {
  Prefs().SetInt(AchievementManager::GetStringById(achiv_ID), progress);
}

void AchievementPopup::SetAchievemntUI(int id) {
  const Achievement& achievement = AchievementById(id);
  const AchvmntConfig& row = achivements_.at(id - 1);
  const int collected = TiersCollected(Prefs(), id);
  // Once all tiers are collected, the row goes on showing the last one's target and gems instead
  // of reading past the end.
  const int tier = std::min(collected, kAchievementTiers - 1);
  const int target = achievement.targets[tier], progress = GetProgress(id);

  std::string description(achievement.description);
  row.SetTrophysAndStars(collected);
  row.myTitle->Set(achievement.title);
  // The description must contain TAV, which gives way to the target; without it, replace would
  // throw std::out_of_range.
  row.myDiscp->Set(description.replace(description.find("TAV"), 3, std::to_string(target)));
  row.progressTxt->Set(fmt::format("{}/{}", progress, target));
  // The casts matter: 5 of 20 gives 0.25, where whole numbers would give 0.
  row.progressFiller->SetFill(float(progress) / float(target));
  row.rewardTxt->Set(achievement.gems[tier]);
  CheckCollectability(row);
}

void AchievementPopup::CheckCollectability(const AchvmntConfig& row) {
  Button& button = *row.collectBtn;
  const bool done = TiersCollected(Prefs(), row.id) == kAchievementTiers;
  const bool collectable = IsCollectable(Prefs(), row.id);
  // A finished row stays pressable under its tick, but Collect turns the press down.
  button.SetInteractable(collectable || done);
  button.picture->SetSprite(done ? "ui/tick" : collectable ? "ui/button-green" : "ui/button-grey");
  button.label->Self().Show(!done);
  if (collectable) MoveToFront(row.id);
}

void AchievementPopup::MoveToFront(int id) {
  // The other rows keep their relative order: moving 3 in 1, 2, 3, 4 gives 3, 1, 2, 4. As
  // OnEnabled goes through the ids upwards, the highest collectable id ends on top.
  std::stable_partition(order_.begin(), order_.end(), [id](int other) { return other == id; });
  for (int place = 0; place < std::ssize(order_); ++place) PlaceRow(*achivements_[order_[place] - 1].row, place);
}

void AchievementPopup::CollectBtnPressed(int achivID) {
  // When no tier is waiting, the press ends without sound or punch.
  if (!Instance<AchievementManager>()->Collect(achivID)) return;
  PlaySfx(*this, Sound::KUSucess);
  PunchScale(achivements_[achivID - 1].trophyImg->Self(), Vec2(0.5f), 0.8f, Clock::Real);
}

void AchievementPopup::CloseAchivePopup() {
  PlayClick(*this);
  Start(Close());
}

Routine AchievementPopup::Close() {
  // The ad call and the hiding wait until the popup has finished closing.
  co_await popup_->Close();
  Instance<AdsHandler>()->ShowPopupsAds();
  Self().Hide();
}

} // namespace zestova
