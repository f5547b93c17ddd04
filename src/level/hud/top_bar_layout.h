#pragma once

namespace zestova {

class Object;
class TopBar;
struct LevelInterface;

/// Also hands `ui` the clock's text, the pause button and the closed board.
TopBar& AddTopBar(Object& canvas, LevelInterface& ui);

} // namespace zestova
