#include "sidegame/popups/menu_manager.h"

#include "engine/input/input.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"

namespace zestova::sidegame {

Menu::Menu(Popup& frame) : frame_(frame) {}

bool Menu::IsOpen() const {
  return Self().IsShown() && !frame_->IsClosing();
}

void Menu::SetOpen(bool open) {
  if (open == IsOpen()) return;
  if (open) {
    // One that is still closing starts afresh.
    Self().Hide().Show();
  } else {
    frame_->CloseAndHide();
  }
}

MenuManager::MenuManager(Object& popUps) : popUps_(popUps) {}

void MenuManager::OnStarted() {
  ++Globals(Game()).numberOfStart;
}

void MenuManager::OnFrame() {
  if (canEscape && Game().Input().KeyReleased(Keyboard::Back)) escaped.Emit();
}

Menu& MenuManager::Find(std::string_view name) const {
  return popUps_->Require(name).Require<Menu>();
}

void MenuManager::ShowMenu(std::string_view menu) {
  if (currentMenu) currentMenu->SetOpen(false);
  currentMenu = Find(menu);
  currentMenu->SetOpen(true);
}

void MenuManager::ShowPopUpMenu(std::string_view popup) {
  Find(popup).SetOpen(true);
}

void MenuManager::ClosePopUpMenu(std::string_view popup) {
  Find(popup).SetOpen(false);
}

void MenuManager::ShowPopUpMessage(std::string_view title, std::string_view message) {
  const Popup& popup = popUps_->Require("PopUpMessage").Require<Popup>();
  popup.title->Set(title);
  popup.Body().Require("TextMessage").Require<Text>().Set(message);
  ShowPopUpMenu("PopUpMessage");
}

Routine MenuManager::ChangeEscapeBool(float seconds) {
  canEscape = false;
  co_await Seconds(seconds);
  canEscape = true;
}

MenuManager& AddMenuManager(Run& run) {
  MenuManager& menus = run.Canvas().Add<MenuManager>(run.Canvas().AddFillingChild("PopUps"));
  run.SetInstance(menus);
  return menus;
}

} // namespace zestova::sidegame
