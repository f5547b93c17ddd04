/*
 * Tracks the pointer while an item is held, then disables itself before emitting `dropped`, so a
 * listener can re-enable it.
 */
#include "level/movers/product_mover.h"

#include "engine/input/input.h"
#include "engine/scene/run.h"

namespace zestova {

void ProductMover::OnFrame() {
  if (Shared<HeldItem>().itemIsInHand && Game().Input().PointerHeld()) {
    Self().SetGlobalPosition(Game().Input().PointerInWorld());
  } else {
    SetEnabled(false);
    dropped.Emit();
  }
}

} // namespace zestova
