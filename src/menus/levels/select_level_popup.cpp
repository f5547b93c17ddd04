/*
 * Prepares the selected level whenever the popup is enabled, shows its targets and limits, and
 * starts it on Play. OnEnabled clears the old figures and calls LoadLevel; the generator's
 * targetsReady signal runs SetTarget, which fills the slots from the shared GameData. Whether
 * loading worked is kept in the Play button's interactable state, which FinishAnimating reads
 * before it places the key. The selection must be set before the popup is shown.
 */
#include "menus/levels/select_level_popup.h"

#include "data/audio/audio_controller.h"
#include "data/campaign/medil_manger.h"
#include "data/campaign/prepare_level.h"
#include "data/campaign/selection.h"
#include "data/game_data.h"
#include "data/generator/data_auto_generation.h"
#include "data/generator/target_handler.h"
#include "data/loading/loading_script.h"
#include "data/shared_preferences.h"
#include "engine/behaviour.h"
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "level/hud/target_icons.h"
#include "menus/hints/map_hints.h"
#include "menus/hints/tutorial_level_screen.h"
#include "menus/levels/medal_dishes.h"

#include <algorithm>
#include <optional>

namespace zestova {
namespace {

constexpr float kSecondsBeforeHint = 0.8f;
constexpr int kLastLevelWithoutUpgradeNudge = 3;

// Any other mode, an empty one included, reads as Normal.
std::string_view ModeName(std::string_view mode) {
  return mode == "m" ? "Hard" : mode == "h" ? "Supper Hard" : "Normal";
}

/// Only the main targets have one.
std::optional<int> AmountOf(std::string_view target, const GameData& level) {
  if (target == "coins") return level.coins;
  if (target == "likes") return level.likes;
  if (target == "dishes") return level.dishes;
  return std::nullopt;
}

} // namespace

void SelectLevelPopup::OnCreated() {
  Game().SetInstance(*this);
  Shared<DataAutoGeneration>().targetsReady.Connect(*this, &SelectLevelPopup::SetTarget);
}

void SelectLevelPopup::OnEnabled() {
  const Selection& selection = Shared<Selection>();
  // Has to come before LoadLevel, or it could wipe the new targets. If loading fails, no figures
  // of an earlier level remain.
  ClearTargets();
  parts.popup->title->Set(fmt::format("Level: {}", selection.resLevel + 1));
  Shared<MedilManger>().checkIfCurrentLevelIsPlayedAndNoMedil(Prefs(), selection.levelNum);
  // A negative resID falls back to restaurant 0.
  parts.dishes->Serve(std::max(selection.resID, 0));

  const bool loaded = LoadLevel();
  parts.startBtn->SetInteractable(loaded);
  parts.unreadableNote->Show(!loaded);
  parts.UpgradeBtn->SetInteractable(selection.hUL >= GameData::RunKitchenUpgradeTutorialAtLevel);
  // The nudge goes by the chosen level and appears from levelNum 4 on, while the button above goes
  // by the highest unlocked level.
  parts.TimeToUpgrade->Show(selection.levelNum > kLastLevelWithoutUpgradeNudge);
  if (loaded && Prefs().GetInt(SharedPreferences::Keys) > 0) After(kSecondsBeforeHint, [this] { OfferHint(); });
}

bool SelectLevelPopup::LoadLevel() {
  GameData& data = Shared<GameData>();
  // On failure the generator is not asked for anything, so the cleared slots and figures stay
  // empty.
  if (!data.InitTarget(Shared<Selection>().resID, Shared<Selection>().resLevel)) return false;
  Shared<DataAutoGeneration>().GetDataBtnPressed();
  if (!Prefs().Flag(SharedPreferences::DirectedGamePlay)) {
    // Until the onboarding is over the generator hands out the coin target alone and the target area stays empty,
    // but the level still needs its own clock.
    Shared<TargetHandler>().SetTarget2(data);
  }
  return true;
}

void SelectLevelPopup::OfferHint() {
  // This runs 0.8 seconds after the popup was enabled, so it may be closing by now, or the loading
  // overlay may be up.
  const Handle<TutorialLevelScreen> hints = Instance<TutorialLevelScreen>();
  if (hints && !parts.popup->IsClosing() && !LoadingOverlay(Game()).Self().IsShown()) hints->ShowLevelSelectTut();
}

void SelectLevelPopup::ClearTargets() {
  targetsFilled_ = 0;
  for (const TargetSlot& slot : parts.targets) slot.picture->Self().Hide();
  for (const Handle<Text>& text : {parts.modeTxt, parts.timeTxt, parts.customersTxt}) text->Set("");
  ShowFigures(false);
}

/// The clock and the guests with their units, which mean nothing without their numbers.
void SelectLevelPopup::ShowFigures(bool shown) {
  for (const Handle<Text>& figure : {parts.timeTxt, parts.customersTxt}) figure->Self().Parent()->Show(shown);
}

void SelectLevelPopup::SetTarget() {
  const GameData& data = Shared<GameData>();
  ClearTargets();
  parts.modeTxt->Set(ModeName(data.mode));
  parts.timeTxt->Set(data.time);
  parts.customersTxt->Set(data.customerCount);
  ShowFigures(true);
  for (const std::string& kind : data.TargetType) {
    const std::optional<int> amount = AmountOf(kind, data);
    // A kind without an icon takes no slot. Kinds other than coins, likes and dishes have no
    // amount; the 1 passed for them becomes an empty text.
    if (const std::string_view icon = TargetIcon(kind); !icon.empty()) {
      UpdateTargetImg(amount.has_value(), icon, amount.value_or(1));
    }
  }
  ArrangeTargetSlots(parts);
}

void SelectLevelPopup::UpdateTargetImg(bool isMainTarget, std::string_view targetImg, int amount) {
  // The index stops at 3, so with more than four targets the last slot is overwritten, while
  // targetsFilled_ goes on counting.
  const TargetSlot& slot = parts.targets[std::min(targetsFilled_++, parts.targets.size() - 1)];
  slot.picture->Self().Show();
  slot.picture->SetSprite(targetImg);
  slot.amount->Set(amount == 1 ? "" : std::to_string(amount));
  slot.amount->Self().Show(isMainTarget);
}

void SelectLevelPopup::FinishAnimating() {
  if (parts.startBtn->IsInteractable()) parts.dishes->PlaceKey(Shared<GameData>().RequiredStarsForMedal);
}

void SelectLevelPopup::OnFrame() {
  if (parts.UpgradeBtn->IsInteractable()) PunchScale(parts.UpgradeBtn->Self(), {0.2f, 0}, 3.5f, Clock::Real);
}

void SelectLevelPopup::ConfirmStartButtonPressed() {
  PlayClick(*this);
  Shared<LevelClockBase>().gameTimer = float(Shared<TargetHandler>().time);
  Prefs().SetFlag(SharedPreferences::FromMainMenu, false);
  OpenThroughLoading(Game(), Shared<Selection>().selectedResScene);
  // Only a stopped clock is set going again; any other scale stays as it is.
  if (Time().scale == 0) {
    Log("Time scale was zero so we are making time reenable now");
    Time().scale = 1;
  }
}

void SelectLevelPopup::OnCloseBtn() {
  PlayClick(*this);
  parts.popup->CloseAndHide();
}

void SelectLevelPopup::OnUpgradeBtn() {
  if (IsMapHintActive(Game())) return;
  PlayClick(*this);
  Log("Upgrade btn is clicked");
  // Made at the first press if none was handed over, and kept in parts for later ones. It hangs on
  // this popup's parent, so hiding this popup does not hide it too.
  if (!parts.KitchenUpgradePopup) parts.KitchenUpgradePopup = Game().Spawn("KitchenUpgrades", *Self().Parent());
  parts.KitchenUpgradePopup->Show();
  Self().Hide();
}

} // namespace zestova
