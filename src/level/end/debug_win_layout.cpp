/*
 * Creates the two developer buttons at the canvas's top right and connects them to one handler on
 * their shared parent.
 */
#include "level/end/debug_win_handler.h"

#include "engine/kit/kit.h"
#include "level/hud/top_bar.h"

namespace zestova {

void AddDebugWin(Object& canvas, TopBar& topBar) {
  Object& tools = canvas.AddChild("DebugWin", {-52, -136}).Anchor(anchor::kTopRight);
  Button& debug = AddRoundButton(tools, "debugBtn", "ui/glyph-gear", {}, Hue::Grey);
  Button& win = AddButton(tools, "win3StarBtn", "Win", {-130, 0}, Hue::Gold, kSmallButtonSize, "ui/star");
  // The win button starts hidden, so the gear's first click reveals it.
  auto& handler = tools.Add<DebugWinHandler>(topBar, debug.Self(), win.Self().Hide());
  debug.clicked.Connect(handler, &DebugWinHandler::ToggleWinButton);
  win.clicked.Connect(handler, &DebugWinHandler::SetGameWin);
}

} // namespace zestova
