#pragma once

namespace zestova {

/// The Wayland client library that SDL tries first writes its own line to the terminal when there is no display, ahead
/// of the game's own line that says so. It is dropped unless the log is on. Called before the window opens; on a
/// machine without the library it does nothing.
void HushWayland();

} // namespace zestova
