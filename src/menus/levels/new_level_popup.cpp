/*
 * Fills the level list from the save each time it is enabled and empties it when disabled.
 * AddButtons creates the buttons, finds the row to scroll to and names the key that is to fly;
 * timed steps then mark the popup as loaded, offer a hint and fly the key. The find button and
 * FindMissingKeys talk through a saved flag. A chosen level goes into the shared Selection, which
 * must be set before the level-start popup is shown, as that popup reads it.
 */
#include "menus/levels/new_level_popup.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/campaign/selection.h"
#include "data/screen_names.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/popup.h"
#include "engine/widgets/scroll_view.h"
#include "menus/hints/hint_table.h"
#include "menus/hints/map_hints.h"
#include "menus/levels/level_button_config.h"
#include "menus/levels/medal_animator.h"
#include "menus/widgets/menu_widgets.h"
#include "services/lives/init_script.h"

#include <algorithm>

namespace zestova {
namespace {

constexpr float kSecondsToOpen = 0.68f, kSecondsBeforeHint = 0.7f, kSecondsBeforeFlight = 0.2f;

} // namespace

void NewLevelPopup::OnEnabled() {
  Selection& selection = Shared<Selection>();
  selection.ispopupLoaded = false;
  selection.levelNum = selection.hUL = Prefs().GetInt(SharedPreferences::HighestLevelUnlocked);
  restId_ = selection.resID;
  uLSN_ = -1;
  parts.popup->title->Set(
      Prefs().GetString(SharedPreferences::restaurantName.at(restId_), GameData::kDisplayNames[restId_]));
  parts.building->SetSprite(BuildingSprite(restId_));
  LockAllLevelsForRestaurants(Prefs());
  AddButtons();
  // Already now, so that the list does not jump when it has opened.
  ScrollNow();

  Start(Settle());
  After(kSecondsBeforeHint, [this] { OfferFirstHint(); });
  Start(FlyNewKey());
}

void NewLevelPopup::OnDisabled() {
  levelBtns_.clear();
  // The next showing has to start from an empty view; otherwise AddButtons would put a second set
  // of buttons below the first.
  if (parts.scrollerView) parts.scrollerView->Content().DestroyChildren();
  Shared<Selection>().isResSelected = false;
}

void NewLevelPopup::AddButtons() {
  const int levelsinRes = LevelCountOf(restId_);
  int keysHave = 0;
  for (int local = 0; local < levelsinRes; ++local) {
    LevelButtonConfig& button = AddLevelButton(*parts.scrollerView, local);
    const int level = button.levelIndex = GlobalLevelIndex(restId_, local);
    button.slabNumber = local / kLevelsPerSlab;
    button.parts.levelBtn->clicked.Connect(*this, [this, level] { SelectedLevel(level); });
    levelBtns_.push_back(button);

    const int stars = StoredLevelState(Prefs(), restId_, local, kLevelLocked);
    if (stars < kLevelOpen) {
      button.LockThisBtn();
      continue;
    }
    // Only a level whose state is exactly kLevelOpen and that is also the highest unlocked one
    // counts as next; its row becomes the scroll target.
    const bool isNext = stars == kLevelOpen && level == Shared<Selection>().hUL;
    if (isNext) uLSN_ = button.slabNumber;
    button.UnlockThisBtn(local + 1, stars, isNext);
    if (button.isKeyMissing) continue;
    ++keysHave;
    // The flag is set when the key is queued, not when it lands, so a key whose flight is cut
    // short does not fly at the next showing.
    if (const std::string animated = Key(SharedPreferences::isKeyAnimated, level); !Prefs().Flag(animated)) {
      Prefs().SetFlag(animated, true);
      parts.keyFlight->SetMoveTarget(*button.parts.medalIcon);
    }
  }
  SetFindKeyBtn(keysHave, levelsinRes);
}

void NewLevelPopup::SetFindKeyBtn(int keysHave, int levelsinRes) {
  parts.findBtnTxt->Set(fmt::format("{}/{}", keysHave, levelsinRes));
  parts.keysBar->SetFill(float(keysHave) / float(levelsinRes));
}

Object& NewLevelPopup::LevelButton(int localLevel) const {
  return levelBtns_.at(localLevel)->Self();
}

// A pending search decides the position itself: FindMissingKeys clears the flag before it calls
// this. Otherwise, with 40 levels, slab 3 gives 1 - 3 / 10 = 0.7; without a row to scroll to, the
// position is 0.
void NewLevelPopup::ScrollNow() {
  if (Prefs().Flag(SharedPreferences::FindKeyPressed)) return;
  const int slabsSteps = int(levelBtns_.size()) / kLevelsPerSlab;
  parts.scrollerView->SetNormalizedPosition(uLSN_ < 0 ? 0 : 1 - float(uLSN_) / float(slabsSteps));
}

Routine NewLevelPopup::Settle() {
  co_await Seconds(kSecondsToOpen);
  Shared<Selection>().ispopupLoaded = true;
  co_await FindMissingKeys();
}

Routine NewLevelPopup::FindMissingKeys() {
  for (;;) {
    co_await Until([this] { return Prefs().Flag(SharedPreferences::FindKeyPressed); });
    // Cleared before the search, because ScrollNow returns at once while it is set, and so that
    // one press gives one search.
    Prefs().SetFlag(SharedPreferences::FindKeyPressed, false);
    const auto first = std::ranges::find_if(levelBtns_, [](const auto& button) { return button->isKeyMissing; });
    if (first == levelBtns_.end()) continue;
    uLSN_ = (*first)->slabNumber;
    (*first)->Highlight();
    ScrollNow();
  }
}

Routine NewLevelPopup::FlyNewKey() {
  co_await Until([this] { return Shared<Selection>().ispopupLoaded && parts.keyFlight->IsMovementAvailable(); });
  co_await RealSeconds(kSecondsBeforeFlight);
  co_await parts.keyFlight->MoveMedalToDestination();
}

// The player may have closed the list or picked a level during the delay, so that is checked
// first. Local index 1 is the restaurant's second level, and its state must be exactly kLevelOpen.
void NewLevelPopup::OfferFirstHint() {
  const bool playerWentOn = parts.popup->IsClosing() || parts.levelDescpPopup->IsShown();
  if (playerWentOn || restId_ != GameData::FirstRestaurantIndex) return;
  if (Prefs().Flag(SharedPreferences::TutLevelScreen[hint::kSecondLevel])) return;
  if (StoredLevelState(Prefs(), restId_, 1) != kLevelOpen) return;
  parts.scrollerView->SetOffset(0);
  ShowMapHint(Game(), hint::kSecondLevel);
}

void NewLevelPopup::SelectedLevel(int currentLevel) {
  PlayClick(*this);
  Log("the selected currunt level is: {}", currentLevel);
  if (Prefs().GetInt(SharedPreferences::LastWonLevel) != currentLevel) {
    Prefs().SetInt(SharedPreferences::C_LevelPlayCount, 0);
  }
  Shared<Selection>().levelNum = currentLevel;

  // GetLevelIndex also stores the local index in the selection, so it is set even for a locked
  // level.
  if (StoredLevelState(Prefs(), restId_, GetLevelIndex(currentLevel)) == kLevelLocked) {
    Log("level is locked");
  } else if (InitScript& lives = *Instance<InitScript>(); lives.GetLife() <= 0 && !lives.HasUnlimitedLives()) {
    Prefs().SetString(SharedPreferences::CurrentScene, kMapScreen);
    Game().Spawn("NoLifePopup", *Self().Parent());
  } else {
    Prefs().SetInt(SharedPreferences::upgradeFrom, 0);
    // Hidden first, so that a popup already on screen is enabled afresh and reads the new
    // selection.
    parts.levelDescpPopup->Hide().Show();
  }
}

int NewLevelPopup::GetLevelIndex(int level) {
  return Shared<Selection>().resLevel = LocalLevelIndex(restId_, level);
}

void NewLevelPopup::FindBtnPressed() {
  PlayClick(*this);
  Prefs().SetFlag(SharedPreferences::FindKeyPressed, true);
}

void NewLevelPopup::CloseThisPopup() {
  PlayClick(*this);
  parts.popup->CloseAndHide();
}

} // namespace zestova
