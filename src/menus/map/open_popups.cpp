/*
 * Searches the tree depth first and stops at the first match; a hidden object ends its branch,
 * whatever is shown inside it.
 */
#include "menus/map/open_popups.h"

#include "engine/scene/object.h"

namespace zestova {

bool IsAnyPopupOpen(const Object& root) {
  if (!root.IsShown()) return false;
  if (const int own = root.layer.value_or(layer::kWorld); own == layer::kPopup || own == layer::kLoading) return true;
  for (int child = 0; child < root.ChildCount(); ++child) {
    if (IsAnyPopupOpen(root.Child(child))) return true;
  }
  return false;
}

} // namespace zestova
