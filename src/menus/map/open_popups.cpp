#include "menus/map/open_popups.h"

#include "engine/scene/object.h"

namespace zestova {

bool IsAnyPopupOpen(const Object& root) {
  if (!root.IsShown()) return false;
  if (root.layer == layer::kPopup || root.layer == layer::kLoading) return true;
  for (int child = 0; child < root.ChildCount(); ++child) {
    if (IsAnyPopupOpen(root.Child(child))) return true;
  }
  return false;
}

} // namespace zestova
