/*
 * Waits for the popup state to flip, beginning with a popup opening, and switches the whole list
 * once per flip.
 */
#include "menus/map/world_partical_handler.h"

#include "engine/behaviour.h"
#include "menus/map/open_popups.h"

namespace zestova {

Routine WorldParticalHandler::Watch() {
  for (bool covered = true;; covered = !covered) {
    co_await Until([&] { return IsAnyPopupOpen(Game().Canvas()) == covered; });
    for (const Handle<Object>& particles : particalobj) particles->Show(!covered);
  }
}

} // namespace zestova
