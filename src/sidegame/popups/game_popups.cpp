/*
 * Runs the game screen's popups around one shared value, MenuManager's popupType, which says what
 * the next back key will do. An opening popup leads through Begin into the level; after that,
 * pausing and resuming change the popup, the type and the level's clock together. OnBackKey reads
 * the type, calls the same methods as the buttons, and then blocks the key for a moment.
 */
#include "sidegame/popups/game_popups.h"

#include "engine/behaviour.h"
#include "sidegame/clocks/level_timer.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/popups/menu_manager.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {
namespace {

// ClosePopUpMenu only starts the closing, so this wait gives the first popup time to leave before
// the goal opens.
constexpr float kGoalAfterUnlock = 0.75f;
// Seconds for which the back key stays blocked after it has done something.
constexpr float kShortBlock = 1.5f, kLongBlock = 2;

} // namespace

Routine GamePopups::StartingPopUp() {
  Log("PROVERA StartingPopUp {}", Self().name);
  co_await Seconds(1);
  MenuManager& menus = *Instance<MenuManager>();
  switch (Globals(Game()).GameplayMode) {
  case Mode::Levels:
    Log("PROVERA GameplayMode==1");
    if (levelUnlocksItem_) {
      menus.ShowPopUpMenu("PopUpUnlocked");
    } else {
      Log("PROVERA pozivanje popup goal-a");
      menus.ShowPopUpMenu("PopUpGoal");
      Log("POZOVI START ZA POZIVANJE NATIVE_A");
    }
    break;
  case Mode::Championship:
    menus.ShowPopUpMessage("Chef Championship", "Make a unique burger and compete with other chefs!");
    // With this type the back key begins the championship, just as the popup's button does. The
    // other modes leave the type alone here.
    menus.ChangePopUpType(back_key::kCloseMessage);
    break;
  case Mode::TimeAttack: menus.ShowPopUpMessage("Time Attack", "Follow the recipes, be fast and win great bonuses!");
  }
}

Routine GamePopups::CloseUnlockedPopUp() {
  Instance<MenuManager>()->ClosePopUpMenu("PopUpUnlocked");
  co_await Seconds(kGoalAfterUnlock);
  Instance<MenuManager>()->ShowPopUpMenu("PopUpGoal");
}

void GamePopups::Begin(std::string_view popup) {
  Instance<MenuManager>()->ClosePopUpMenu(popup);
  // No back key action belongs to this type, so OnBackKey ignores a press until the type is
  // changed again.
  Instance<MenuManager>()->ChangePopUpType(back_key::kNothing);
  Instance<LevelGenerator>()->StartGameChange();
  Instance<LevelGenerator>()->StartGame();
}

void GamePopups::PauseBehind(std::string_view popup, int backKey) {
  Instance<MenuManager>()->ShowPopUpMenu(popup);
  Instance<MenuManager>()->ChangePopUpType(backKey);
  Instance<LevelTimer>()->PauseGame();
}

void GamePopups::Pause() {
  PauseBehind("PopUpPause", back_key::kResume);
}

void GamePopups::OpenShop() {
  // kPause means that the back key would pause now, so it also tells whether the shop may. With
  // another type, such as kResume while already paused, the call does nothing.
  if (Instance<MenuManager>()->popupType == back_key::kPause) PauseBehind("ShopHolder", back_key::kResume);
}

void GamePopups::Resume() {
  // Either popup may be the open one. Closing the other is harmless, because Menu::SetOpen returns
  // when nothing changes.
  for (const char* popup : {"PopUpPause", "ShopHolder"}) Instance<MenuManager>()->ClosePopUpMenu(popup);
  Instance<MenuManager>()->ChangePopUpType(back_key::kPause);
  Instance<LevelTimer>()->SetGameActive();
}

void GamePopups::OnBackKey() {
  MenuManager& menus = *Instance<MenuManager>();
  const bool championship = Globals(Game()).GameplayMode == Mode::Championship;
  float blocked = kLongBlock;
  switch (menus.popupType) {
  case back_key::kPause:
    if (!championship) blocked = kShortBlock;
    Pause();
    break;
  case back_key::kResume:
    blocked = kShortBlock;
    Resume();
    break;
  case back_key::kShop:
    blocked = kShortBlock;
    PauseBehind("ShopHolder", back_key::kPause);
    break;
  // Only the championship leads home from its ranking, or waits behind its message.
  case back_key::kHome:
    if (!championship) return;
    Instance<LevelGenerator>()->StartLoadingSceneFromGameplay("home");
    break;
  case back_key::kCloseMessage:
    if (!championship) return;
    Begin("PopUpMessage");
    break;
  default: return;
  }
  // Reached only when the press did something. The ignored cases return earlier, so they do not
  // block the next press.
  menus.Start(menus.ChangeEscapeBool(blocked));
}

} // namespace zestova::sidegame
