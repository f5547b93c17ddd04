#include "menus/map/world_partical_handler.h"

#include "engine/behaviour.h"

namespace zestova {

Routine WorldParticalHandler::Watch() {
  for (bool covered = true;; covered = !covered) {
    co_await Until([&] { return IsAnyPopupOpen(Game().Canvas()) == covered; });
    for (const Handle<Object>& particles : particalobj) particles->Show(!covered);
  }
}

bool IsAnyPopupOpen(const Object& root) {
  if (!root.IsShown()) return false;
  if (root.layer == layer::kPopup || root.layer == layer::kLoading) return true;
  for (int child = 0; child < root.ChildCount(); ++child) {
    if (IsAnyPopupOpen(root.Child(child))) return true;
  }
  return false;
}

} // namespace zestova
