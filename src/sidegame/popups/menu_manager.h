#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

#include <optional>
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
  /// Hides it at once.
  void ResetObject();
  void DisableObject(std::string_view name);

private:
  Handle<Popup> frame_;
};

/// What the back key does on the game screen. The menu screen has numbers of its own.
namespace back_key {
inline constexpr int kNothing = 0, kPause = 1, kResume = 2, kShop = 3, kHome = 4, kCloseMessage = 5;
}

inline constexpr std::string_view kMessagePopup = "PopUpMessage", kDialogPopup = "PopUpDialog";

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
  void CloseMenu(std::string_view menu);
  void ShowPopUpMenu(std::string_view popup);
  void ClosePopUpMenu(std::string_view popup);
  /// Closes it, and ends when it is out of sight.
  Routine HidePopUp(std::string popup);
  bool IsOpen(std::string_view popup) const { return Find(popup).IsOpen(); }

  /// These fill "PopUpMessage" or "PopUpDialog" and open it. A part that is not given keeps its last text.
  void ShowPopUpMessage(std::string_view title, std::string_view message);
  void ShowPopUpMessageTitleText(std::string_view title) { ShowWords(kMessagePopup, title, {}); }
  void ShowPopUpMessageCustomMessageText(std::string_view message) { ShowWords(kMessagePopup, {}, message); }
  void ShowPopUpDialog(std::string_view title, std::string_view message);
  void ShowPopUpDialogTitleText(std::string_view title) { ShowWords(kDialogPopup, title, {}); }
  void ShowPopUpDialogCustomMessageText(std::string_view message) { ShowWords(kDialogPopup, {}, message); }

  static void EnableObject(Object* object);
  static void DisableObject(Object* object);
  /// To the debug log.
  static void ShowMessage(std::string_view message);
  void LoadScene(std::string_view screen);
  /// Fetches the screen's pictures first.
  void LoadSceneAsync(std::string_view screen);
  void PlayButtonSound();

  void ChangePopUpType(int type) { popupType = type; }
  /// Blocks the back key for a while.
  Routine ChangeEscapeBool(float seconds);

  void OnStarted() override;
  void OnFrame() override;

private:
  using Words = std::optional<std::string_view>;

  Menu& Find(std::string_view name) const;
  void ShowWords(std::string_view popup, Words title, Words message);
  bool IsScreenNamed(std::string_view screen) const;
  Routine ActivateWhenLoaded();

  Handle<Object> popUps_;
  Handle<Menu> currentMenu;
  bool canEscape = true;
};

/// The manager and its empty "PopUps".
MenuManager& AddMenuManager(Run& run);

} // namespace zestova::sidegame
