#pragma once

namespace zestova {

class MainGameController;
class Object;
struct LevelInterface;

/// The three continue offers, hidden and handed to `ui`, and the burn overlay.
void AddOffers(Object& canvas, MainGameController& controller, LevelInterface& ui);

} // namespace zestova
