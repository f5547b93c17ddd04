/*
 * Keeps a ware's occupied flag in step with its busy look, and finds the lowest-numbered ware of a
 * kind that is both shown and empty.
 */
#include "kitchen/line/cooking_ware_handler.h"

#include "engine/behaviour.h"
#include "kitchen/open_kitchen.h"

namespace zestova {

bool CookingWareHandler::IsFree() const {
  return empty_ && Self().IsShown();
}

void CookingWareHandler::SetEmpty(bool empty) {
  empty_ = empty;
  parts.busyLook->Show(!empty);
}

int FirstFreeWare(Run& run, int dishKind) {
  const auto& wares = run.Shared<OpenKitchen>().wares[dishKind];
  for (int index = 0; index < std::ssize(wares); ++index) {
    if (wares[index]->IsFree()) return index;
  }
  return -1;
}

} // namespace zestova
