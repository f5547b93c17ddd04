/*
 * Passes the run to the three registration functions for the kitchen's screens, in turn.
 */
#include "kitchen/install.h"

#include "kitchen/screens/kitchen_screen.h"
#include "kitchen/service/drag/drag_screens.h"

namespace zestova {

void InstallKitchen(Run& run) {
  RegisterKitchenScreens(run);
  RegisterTouchSourcesScreen(run);
  RegisterDragKitchenScreen(run);
}

} // namespace zestova
