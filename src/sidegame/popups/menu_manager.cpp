/*
 * Opens and closes popups by name, loads screens and passes on the back key. A request goes
 * through Find to the Menu on the named popup, which shows its object at once or lets its frame
 * play the closing and then hide. A popup that is still closing already counts as closed, and the
 * other methods build on that. The routines here run over several frames and need Start.
 */
#include "sidegame/popups/menu_manager.h"

#include "engine/input/input.h"
#include "engine/scene/screens.h"
#include "sidegame/popups/diner_look.h"
#include "sidegame/state/global_variables.h"
#include "sidegame/state/sound_manager.h"

namespace zestova::sidegame {

Menu::Menu(Popup& frame) : frame_(frame) {}

bool Menu::IsOpen() const {
  // Being shown is not enough: during its closing a popup is still visible but can already be
  // opened again.
  return Self().IsShown() && !frame_->IsClosing();
}

void Menu::SetOpen(bool open) {
  // Asking for the state it is already in does nothing, so a second call neither restarts an open
  // popup nor closes one twice.
  if (open == IsOpen()) return;
  if (open) {
    // One that is still closing starts afresh.
    ResetObject();
    Self().Show();
  } else {
    frame_->CloseAndHide();
  }
}

void Menu::ResetObject() {
  Self().Hide();
}

void Menu::DisableObject(std::string_view name) {
  MenuManager::DisableObject(Game().FindNamed(name));
}

MenuManager::MenuManager(Object& popUps) : popUps_(popUps) {}

void MenuManager::OnStarted() {
  ++Globals(Game()).numberOfStart;
  // Every popup is built hidden.
  Log("disabledObjects.Length {}", popUps_->ChildCount());
}

void MenuManager::OnFrame() {
  // A release while the key is blocked is dropped, not kept for later.
  if (canEscape && Game().Input().KeyReleased(Keyboard::Back)) escaped.Emit();
}

Menu& MenuManager::Find(std::string_view name) const {
  return popUps_->Require(name).Require<Menu>();
}

void MenuManager::ShowMenu(std::string_view menu) {
  // Closing comes first, so asking for the current menu again makes it open afresh. ShowPopUpMenu
  // does not touch currentMenu, and several popups can be open over it.
  if (currentMenu) currentMenu->SetOpen(false);
  currentMenu = Find(menu);
  currentMenu->SetOpen(true);
}

void MenuManager::CloseMenu(std::string_view menu) {
  Find(menu).SetOpen(false);
}

void MenuManager::ShowPopUpMenu(std::string_view popup) {
  Find(popup).SetOpen(true);
}

void MenuManager::ClosePopUpMenu(std::string_view popup) {
  // The routine outlives this call, so it takes its own copy of the name instead of a view of the
  // caller's text.
  Start(HidePopUp(std::string(popup)));
}

Routine MenuManager::HidePopUp(std::string popup) {
  CloseMenu(popup);
  // Also ends if the popup is opened again meanwhile; otherwise it would wait for as long as the
  // popup stayed on show.
  co_await Until([&] { return IsOpen(popup) || !Find(popup).Self().IsShown(); });
}

void MenuManager::ShowPopUpMessage(std::string_view title, std::string_view message) {
  ShowWords(kMessagePopup, title, message);
}

void MenuManager::ShowPopUpDialog(std::string_view title, std::string_view message) {
  ShowWords(kDialogPopup, title, message);
}

void MenuManager::ShowWords(std::string_view popup, Words title, Words message) {
  const Popup& frame = popUps_->Require(popup).Require<Popup>();
  // A missing part and an empty one differ: an empty text is still given, and it wipes the old
  // words.
  if (title) frame.title->Set(*title);
  if (message) frame.Body().Require("TextMessage").Require<Text>().Set(*message);
  ShowPopUpMenu(popup);
}

void MenuManager::EnableObject(Object* object) {
  if (object) object->Show();
}

void MenuManager::DisableObject(Object* object) {
  if (object) object->Hide();
}

void MenuManager::ShowMessage(std::string_view message) {
  Log("{}", message);
}

bool MenuManager::IsScreenNamed(std::string_view screen) const {
  if (screen.empty()) ShowMessage("Can't load scene: Level name to set");
  return !screen.empty();
}

void MenuManager::LoadScene(std::string_view screen) {
  if (IsScreenNamed(screen)) Game().Screens().Load(screen);
}

void MenuManager::LoadSceneAsync(std::string_view screen) {
  if (!IsScreenNamed(screen)) return;
  Game().Screens().LoadAhead(screen);
  Start(ActivateWhenLoaded());
}

Routine MenuManager::ActivateWhenLoaded() {
  // Checked until enough of the screen is there; activating it comes only afterwards.
  co_await Until([this] { return Game().Screens().AheadProgress() >= kScreenLoaded; });
  Game().Screens().ActivateAhead();
}

void MenuManager::PlayButtonSound() {
  Shared<SoundManager>().Play_ButtonClick();
}

Routine MenuManager::ChangeEscapeBool(float seconds) {
  canEscape = false;
  co_await Seconds(seconds);
  canEscape = true;
}

MenuManager& AddMenuManager(Run& run) {
  MenuManager& menus = run.Canvas().Add<MenuManager>(run.Canvas().AddFillingChild("PopUps"));
  // Popups and buttons reach the manager through Instance, so this has to happen before the first
  // AddMenu.
  run.SetInstance(menus);
  return menus;
}

} // namespace zestova::sidegame
