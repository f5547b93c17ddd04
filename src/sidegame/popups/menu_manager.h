#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <string>

namespace zestova {
class Popup;
} // namespace zestova

namespace zestova::sidegame {

/// On every menu and popup of the side game, beside its frame. A closed one hides itself.
class Menu : public Component {
public:
  explicit Menu(Popup& frame);

  bool IsOpen() const;
  void SetOpen(bool open);

private:
  Handle<Popup> frame_;
};

/// What the back key does on the game screen. The menu screen has numbers of its own.
namespace back_key {
inline constexpr int kNothing = 0, kPause = 1, kResume = 2, kShop = 3, kHome = 4, kCloseMessage = 5;
}

/// Opens and closes a screen's popups by name, and passes on the back key. One on each screen's canvas, reached by
/// `Instance<MenuManager>()`.
class MenuManager : public Component {
public:
  explicit MenuManager(Object& popUps);

  int popupType = back_key::kNothing;
  /// The back key was released, and is not blocked.
  Signal<> escaped;

  Object& PopUps() const { return *popUps_; }
  /// Takes the place of the current menu.
  void ShowMenu(std::string_view menu);
  void ShowPopUpMenu(std::string_view popup);
  void ClosePopUpMenu(std::string_view popup);
  void ShowPopUpMessage(std::string_view title, std::string_view message);
  void ChangePopUpType(int type) { popupType = type; }
  /// Blocks the back key for a while.
  Routine ChangeEscapeBool(float seconds);

  void OnStarted() override;
  void OnFrame() override;

private:
  Menu& Find(std::string_view name) const;

  Handle<Object> popUps_;
  Handle<Menu> currentMenu;
  bool canEscape = true;
};

/// The manager and its empty "PopUps".
MenuManager& AddMenuManager(Run& run);

} // namespace zestova::sidegame
