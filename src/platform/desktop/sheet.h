#pragma once

#include <string>

namespace zestova {

class Object;
class Popup;
class Run;
struct PopupLook;

/// A popup of the system: above every screen, and staying when the screen changes. Its close button destroys it.
Popup& OpenSheet(Run& run, std::string name, const PopupLook& look);

/// A piece of news from the chef, with an OK button.
struct Notice {
  std::string_view name, title, picture, headline, details;
};
void ShowNotice(Run& run, const Notice& notice);

} // namespace zestova
