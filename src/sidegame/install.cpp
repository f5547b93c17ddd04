/*
 * Plugs the side game into the run: its five screens, the ladder panel's template and the link
 * from a level chosen on the map. The screens go through addScreen, so they share atlases,
 * portrait orientation and the step that hides the banner. Nothing is built here; the build
 * functions are handed over to be called later.
 */
#include "sidegame/install.h"

#include "data/screen_names.h"
#include "engine/scene/run.h"
#include "engine/scene/screens.h"
#include "menus/map/side_game_entry.h"
#include "services/ads/ads_handler.h"
#include "sidegame/entry/loading_scripts.h"
#include "sidegame/entry/mini_game_level_selection.h"
#include "sidegame/main_scene/main_scene.h"
#include "sidegame/main_scene/splash.h"
#include "sidegame/order_board/mini_game.h"
#include "sidegame/play/level_generator.h"
#include "sidegame/state/global_variables.h"

namespace zestova {

void InstallSideGame(Run& run) {
  using namespace sidegame;
  const auto addScreen = [&run](std::string_view name, void (*build)(Run&)) {
    // Holds `build` by value, because the registered function is called after addScreen has
    // returned.
    const auto buildWithoutBanner = [build](Run& game) {
      // The loading overlay leaves the banner up, where it would cover the last row of tubs.
      game.Instance<AdsHandler>()->ToggleBannerVisibility(false);
      build(game);
    };
    run.Screens().Register(std::string(name), {.build = buildWithoutBanner,
                                               .atlases = {"backdrops", "diner", "diner-guests"},
                                               .orientation = Orientation::Portrait,
                                               // The diner opens behind its own curtain.
                                               .coveredOnArrival = false});
  };
  addScreen(kSideGameLoaderScreen, BuildLoaderScreen);
  addScreen(kSideGameScreen, BuildGameScreen);
  addScreen(kSplashScreen, BuildSplashScreen);
  addScreen(kMenuScreen, BuildMenuScreen);
  addScreen("OrderBoard", BuildOrderBoardScreen);
  run.Templates().Register("MiniGamePanel", BuildLadderPanel);
  // A level chosen on the map goes straight into the globals, without opening a screen here.
  run.Shared<SideGameEntry>().levelChosen.Connect(run.RunLong(),
                                                  [&run](int level) { Globals(run).SelectLadderLevel(level); });
}

} // namespace zestova
