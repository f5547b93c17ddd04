#include "app/game.h"

#include "app/content.h"
#include "app/save_notices.h"
#include "engine/scene/screens.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace zestova {
namespace {

/// Enough for the services to start and to settle their built-in data, which every other screen counts on.
constexpr int kWarmUpFrames = 12;

} // namespace

Game::Game(const GameSetup& setup, const WallClock& clock, Speaker* speaker)
    : firstScreen_(setup.options.screen),
      config_(setup.options.configFile.empty() ? Config() : ReadConfig(setup.options.configFile)),
      save_(setup.options.dataFolder), run_({clock, &save_, speaker, setup.seed, setup.options.windowSize}) {
  Platform& platform = run_.Provide(std::make_unique<Platform>(config_, setup.options.dataFolder));
  platform.testing = setup.options.testing;
  setup.installServices(run_, platform);
}

void Game::Launch() {
  if (std::exchange(launched_, true)) return;
  InstallContent(run_);
  if (!firstScreen_.empty()) RequireScreen(firstScreen_);
  run_.AddService<SaveNotices>("SaveNotices", save_.FoundCondition());
  if (run_.Screens().Has(kBootScreen)) run_.Screens().Load(kBootScreen);
  run_.Step(0);
  if (!firstScreen_.empty()) Open(firstScreen_);
}

void Game::Open(std::string_view screen) {
  Launch();
  RequireScreen(screen);
  while (run_.time.frame < kWarmUpFrames) run_.Step(GameTime::kFixedStep);
  run_.Screens().Load(screen);
  run_.Step(0);
}

void Game::RequireScreen(std::string_view screen) const {
  if (run_.Screens().Has(screen)) return;
  throw std::runtime_error(
      fmt::format("There is no screen \"{}\". Choose one of: {}.", screen, fmt::join(run_.Screens().Names(), ", ")));
}

} // namespace zestova
