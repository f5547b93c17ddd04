#pragma once

namespace zestova {

/// Linux's sound library writes its own complaints to the terminal: on a machine with no sound card, eight lines each
/// time SDL opens the sound. The game says in its log why it plays silently, so those lines are dropped unless the log
/// is on, where they tell what the one line of the log cannot. Called before SDL opens the sound; on a machine without
/// the library it does nothing.
void HushAlsa();

} // namespace zestova
