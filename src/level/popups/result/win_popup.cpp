/*
 * Shows what the won level earned and decides where the player goes next. The next button leads to
 * the map when `GetCanReturn` or a newly unlocked restaurant calls for it, and otherwise moves the
 * shared `Selection` on and opens the level-start popup. `movedOnFrom_` remembers the won level
 * after that step, so replay can go back to it and a second press of next does not skip a level.
 */
#include "level/popups/result/win_popup.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/progression.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "level/end/recipe_signals.h"
#include "level/hud/target_icons.h"
#include "level/level_state.h"
#include "level/targets.h"
#include "services/ads/ads_handler.h"

#include <algorithm>

namespace zestova {

namespace {

namespace keys = SharedPreferences;

/// After these levels the map gives a hint, until its flag says that it was given.
constexpr std::pair<int, keys::Name> kMapHints[] = {
    {1, keys::TutLevelScreen[8]},  {2, keys::isUpgradeTutCompleted}, {9, keys::TutLevelScreen[5]},
    {13, keys::TutLevelScreen[7]}, {14, keys::TutLevelScreen[16]},   {22, keys::TutLevelScreen[17]},
    {23, keys::TutLevelScreen[4]}, {26, keys::TutLevelScreen[18]},   {32, keys::TutLevelScreen[6]}};

bool IsLastOfRestaurant(const Selection& level) {
  // `resLevel` counts from zero: in a restaurant of 40 levels the last one is 39.
  return level.resLevel + 1 == GameData::LevelsInRestaurants.at(level.resIndex);
}

} // namespace

// Whether the map must be shown after this win. The checks run from pending medal tutorials to the
// end of a restaurant, and only then to hints tied to a single level.
bool GetCanReturn(const SaveStore& prefs, const Selection& won) {
  if (prefs.Flag(keys::CanShowFirstMedalMissingTutorial) || prefs.Flag(keys::canShowMedalTutorial)) return true;
  if (IsLastOfRestaurant(won)) {
    const bool keysAreMissing = prefs.GetInt(keys::Keys) < GameData::LevelsNumByRes[won.resIndex];
    // The last level holds the player back if keys are lacking or no campaign restaurant follows.
    if (keysAreMissing || won.resIndex + 1 == kCampaignRestaurants) return true;
  }
  // The first level depends on the welcome message alone and never reaches the table of hints.
  if (won.levelNum == 0) return prefs.Flag(keys::canShowWelcomeMessage);
  // After `levelNum` 9, for example, the answer is true until `TutLevelScreen[5]` is set.
  return std::ranges::any_of(kMapHints,
                             [&](auto hint) { return hint.first == won.levelNum && !prefs.Flag(hint.second); });
}

void WinPopup::OnCreated() {
  Instance<AdsHandler>()->ToggleBannerVisibility(true);
}

void WinPopup::OnEnabled() {
  parts.levelNumber->Set(Shared<Selection>().resLevel + 1);
  Prefs().SetFlag(keys::isGameCompleted, true);
  ShowRecipeLine();
  ShowTargetIcons();
  ShowStars();

  const LevelState& level = Shared<LevelState>();
  parts.CoinsCount->Set(level.totalMoneyMade);
  parts.MedalCount->Set(level.isMedalCollected ? 1 : 0);
  parts.keyGlory->Show(level.isMedalCollected);
}

void WinPopup::ShowRecipeLine() {
  std::string line;
  // The listener writes its answer into `line`. If it stays empty there is no recipe to announce,
  // and the tag is hidden.
  Shared<RecipeSignals>().getUnlockRecipyTxt.Emit(line);
  parts.recipeTag->Show(!line.empty());
  if (line.empty()) return;
  parts.recipeUnlockTxt->Set(line);
  AfterRealSeconds(2, [this] { Shared<RecipeSignals>().showRecipyUnlockPopup.Emit(); });
}

void WinPopup::ShowTargetIcons() {
  std::size_t taken = 0;
  for (const std::string& kind : Shared<GameData>().TargetType) {
    if (TargetIcon(kind).empty()) continue;
    // Kinds without an icon use up no slot. Once the slots run out the last is overwritten: with
    // two slots, a third kind replaces the second. There must be at least one slot, or the
    // subtraction wraps around.
    Image& icon = *parts.targetIcons[std::min(taken++, parts.targetIcons.size() - 1)];
    icon.SetSprite(TargetIcon(kind));
    icon.Self().Parent()->Show();
    icon.Self().Parent()->Require("Tick").Show(IsTargetMet(Game(), kind));
  }
}

void WinPopup::ShowStars() {
  const Selection& selection = Shared<Selection>();
  const int earned = StoredLevelState(Prefs(), selection.resID, selection.resLevel);
  // With 2 earned, stars 0 and 1 are shown and star 2 is hidden.
  for (int star = 0; star < 3; ++star) parts.stars[star]->Show(star < earned);
  parts.starText->Set(earned);
  Log("Earned stars : {}", earned);
}

void WinPopup::OnNextBtn() {
  if (!HasOpened()) return;
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  PlayClick(*this);
  // Once the selection has moved on it no longer names the won level, so the question of returning
  // is not asked again and a further press only reopens the level-start popup.
  if (!movedOnFrom_ && (GetCanReturn(Prefs(), Shared<Selection>()) || Prefs().Flag(keys::NewResUnlocked))) {
    Log("returning");
    ReturnToLevelScreen();
    return;
  }
  Log("not returning to level screen");
  if (!movedOnFrom_) SelectNextLevel();
  ShowLevelStartPopup();
}

void WinPopup::SelectNextLevel() {
  Selection& selection = Shared<Selection>();
  // Copied before anything changes, since `ReplayPressed` restores the whole selection from it.
  movedOnFrom_ = selection;
  ++selection.levelNum;
  // Still tests the won level, because `levelNum` plays no part in the check and `resLevel` has
  // not changed yet.
  if (IsLastOfRestaurant(selection)) {
    selection.resLevel = 0;
    // Past the last restaurant of the play order there is none to move on to.
    if (selection.resIndex + 1 < std::ssize(GameData::restaurantUnlockOrder))
      selection.ChooseRestaurant(GameData::restaurantUnlockOrder[selection.resIndex + 1]);
  } else {
    ++selection.resLevel;
  }
}

void WinPopup::ReplayPressed() {
  if (!HasOpened()) return;
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  // Restores the won level and empties the memory in one step, so a later press of next moves on
  // afresh.
  if (movedOnFrom_) Shared<Selection>() = *std::exchange(movedOnFrom_, std::nullopt);
  ShowLevelStartPopup();
}

void WinPopup::OnCrossBtn() {
  if (!HasOpened()) return;
  Instance<AdsHandler>()->ToggleBannerVisibility(false);
  PlayClick(*this);
  ReturnToLevelScreen();
}

} // namespace zestova
