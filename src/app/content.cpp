#include "app/content.h"

#include "data/install.h"
#include "kitchen/install.h"
#include "level/install.h"
#include "menus/install.h"
#include "services/install.h"
#include "sidegame/install.h"

namespace zestova {

void InstallContent(Run& run) {
  InstallData(run);
  InstallServices(run);
  InstallLevel(run);
  InstallKitchen(run);
  InstallMenus(run);
  InstallSideGame(run);
}

} // namespace zestova
