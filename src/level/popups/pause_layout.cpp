/*
 * Builds the pause popup and the life-loss confirmation, and connects their buttons to the
 * `PauseManager`. The manager gets an object of its own beside the popups, so hiding them does not
 * hide it. Quitting and cancelling move the player back and forth between the two popups.
 */
#include "engine/kit/kit.h"
#include "engine/kit/popup.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "level/boosters/booster_kinds.h"
#include "level/boosters/boosters_control.h"
#include "level/hud/main_game_target.h"
#include "level/popups/pause_manager.h"
#include "level/popups/popup_pieces.h"
#include "services/lives/loose_life.h"

namespace zestova {

namespace {

constexpr Vec2 kPanelSize{680, 540};
// The headings are 60 narrower than the target panel: 510 against 570.
constexpr float kInnerWidth = 570, kButtonRow = -248;
/// Further apart than on the level-start popup, to make room for their names.
constexpr float kBoosterSpread = 1.35f;

} // namespace

PauseManager& AddPause(Object& canvas) {
  auto& manager = canvas.AddChild("PauseManager").Add<PauseManager>();

  Popup& frame =
      AddPopupFrame(canvas.AddChild("PausePopup").Hide(),
                    {.title = "Paused", .size = kPanelSize, .closeState = "PausePoupClose", .closeSeconds = 0.867f});
  Object& body = frame.Body();
  AddHeading(body, "Target", {0, 172}, kInnerWidth - 60);
  AddTargetPanel(body, {0, 86}, kInnerWidth);
  AddHeading(body, "Boosters", {0, -12}, kInnerWidth - 60);
  const BoostersControl& panel = AddBoosterPanel(body, {0, -88});
  // One index serves both the panel's buttons and `kBoosters`, so the two must keep the same
  // order.
  for (int booster = 0; booster < int(panel.boosters.size()); ++booster) {
    Object& button = panel.boosters[booster].button->Self();
    // Moves the buttons apart without enlarging them: one at x = 100 goes to 135.
    button.position.x *= kBoosterSpread;
    AddNote(button, kBoosters[booster].title, {0, -72}, 21, {176, 0});
  }
  AddButton(body, "QuitBtn", "Quit", {-152, kButtonRow}, Hue::Red, {200, 80})
      .clicked.Connect(manager, &PauseManager::QuitPressed);
  AddButton(body, "ResumeBtn", "Resume", {112, kButtonRow}).clicked.Connect(manager, &PauseManager::CrossPressed);
  frame.closeButton->clicked.Connect(manager, &PauseManager::CrossPressed);

  Object& confirmation = canvas.Game().Templates().Embed("LooseLifePopup", canvas, "LooseLifePopup");
  auto& looseLife = confirmation.Require<LooseLife>();
  // Clears the paused state directly, not through `UnPauseGame`, so this handler leaves the clock
  // and the volume alone.
  looseLife.confirmed.Connect(manager, [&manager] { manager.isPaused = false; });
  // `QuitPressed` hid the pause popup before asking, so cancelling has to bring it back. The level
  // stays paused.
  looseLife.cancelled.Connect(frame, [&frame] { frame.Self().Show(); });

  manager.parts = {frame, confirmation};
  return manager;
}

} // namespace zestova
