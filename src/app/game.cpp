/*
 * Builds a run on the settings and the save, then brings it to a screen. The constructor only
 * wires up the platform and its services, while Launch installs the content, adds the save
 * notices, loads the boot screen and takes one step. Open and WarmUp go through Launch themselves,
 * so either can be the first call.
 */
#include "app/game.h"

#include "app/content.h"
#include "app/save_notices.h"
#include "data/lists/plist_data_binary.h"
#include "data/screen_names.h"
#include "engine/scene/screens.h"
#include "platform/platform.h"

#include <fmt/core.h>

#include <thread>

namespace zestova {
namespace {

/// Enough for the services to hear from the platform, and longer than every download's timeout together.
constexpr int kFewestWarmUpFrames = 12, kMostWarmUpFrames = 3000;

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
  // The flag goes up before the work, because Open below calls Launch again: the inner call
  // returns here instead of recursing.
  if (std::exchange(launched_, true)) return;
  InstallContent(run_);
  run_.AddService<SaveNotices>("SaveNotices", save_.FoundCondition());
  run_.Screens().Load(kBootScreen);
  run_.Step(0);
  if (!firstScreen_.empty()) Open(firstScreen_);
}

void Game::Open(std::string_view screen) {
  Launch();
  // Checked after Launch, which installs the screens, and before the warm-up, so a wrong name
  // fails early.
  RequireScreen(run_, screen);
  WarmUp();
  run_.Screens().Load(screen);
  run_.Step(0);
}

bool Game::Quit() {
  return launched_ ? run_.Quit() : run_.Prefs().Keep();
}

std::string Game::UnsavedLine() const {
  return fmt::format("The game could not save your latest progress in {} ({}), so it is lost.", save_.Folder().string(),
                     Cause(run_.Prefs().Fault()));
}

void Game::WarmUp() {
  Launch();
  const auto isWarm = [this] {
    return run_.time.frame >= kFewestWarmUpFrames && run_.Shared<PlistDataBinary>().isDataSet;
  };
  while (!isWarm() && run_.time.frame < kMostWarmUpFrames) {
    // A download needs real time to finish. Without one the frames run as fast as they can.
    if (run_.Shared<Platform>().http->IsBusy())
      std::this_thread::sleep_for(std::chrono::duration<float>(GameTime::kFixedStep));
    run_.Step(GameTime::kFixedStep);
  }
}

} // namespace zestova
