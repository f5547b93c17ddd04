#include "app/content.h"

#include "data/install.h"
#include "engine/core/wall_clock.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "kitchen/install.h"
#include "level/install.h"
#include "menus/install.h"
#include "services/install.h"
#include "sidegame/install.h"

#include <fmt/format.h>
#include <stdexcept>

namespace zestova {

void InstallContent(Run& run) {
  InstallData(run);
  InstallServices(run);
  InstallLevel(run);
  InstallKitchen(run);
  InstallMenus(run);
  InstallSideGame(run);
}

void RequireScreen(const Run& run, std::string_view screen) {
  if (run.Screens().Has(screen)) return;
  throw std::runtime_error(
      fmt::format("There is no screen \"{}\". Choose one of: {}.", screen, fmt::join(run.Screens().Names(), ", ")));
}

void RequireScreen(std::string_view screen) {
  // A run that is never stepped and has no save starts no service and touches no file.
  const SystemClock clock;
  Run run({clock});
  InstallContent(run);
  RequireScreen(run, screen);
}

} // namespace zestova
