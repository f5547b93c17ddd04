#include "kitchen/install.h"

#include "kitchen/screens/kitchen_screen.h"

namespace zestova {

void InstallKitchen(Run& run) {
  RegisterKitchenScreens(run);
}

} // namespace zestova
