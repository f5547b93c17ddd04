#pragma once

#include <string>

namespace zestova {

class Button;
class Popup;
class Run;
struct PopupLook;

/// A popup of the system: above every screen, and staying when the screen changes. Its close button destroys it.
/// The back key never reaches the game beneath.
Popup& OpenSheet(Run& run, std::string name, const PopupLook& look);

/// Has the back key click this button of a sheet, while it is shown. By default that is the close button.
void ClickOnBack(Button& button);

/// A piece of news from the chef, with an OK button.
struct SystemNotice {
  std::string_view name, title, picture, headline, details;
};
/// The OK button, whose click (or the back key) tells that the player has seen the notice.
Button& ShowNotice(Run& run, const SystemNotice& notice);

} // namespace zestova
